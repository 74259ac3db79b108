pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

BaseStatesViewLayout {
    id: root

    required property AddView view

    bottomActionContent: BarClose {}

    Label {
        text: Texts.get(rows.count > 0 ? "views.home.AddView.heading" : "views.home.AddView.empty")
    }

    ListGroup {
        objectName: "lst"

        Repeater {
            id: rows

            model: root.view.rows

            ListButtonSkin {
                required property var modelData
                required property int index

                text: modelData.label
                styleName: modelData.styleName
                onClicked: root.view.choose(index)
            }
        }
    }
}
