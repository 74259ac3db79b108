pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

BaseStatesViewLayout {
    id: root

    required property AddView view

    bottomActionContent: BarClose {}

    Label {
        visible: rows.count > 0 || root.view.removed.length === 0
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

    // A family whose tile was removed would otherwise just be missing here.
    Repeater {
        model: root.view.removed

        Hint {
            required property string modelData

            objectName: "removedFamily"
            text: Texts.get("views.home.AddView.removed", [modelData, Texts.get("views.home.HomeView.btn_rescan.label")])
        }
    }
}
