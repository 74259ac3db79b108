pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui
import Tamberu.Tile

BaseStatesViewLayout {
    id: root

    required property MenuListView view

    bottomActionContent: BarClose {}

    ListGroup {
        objectName: "menuItemContainer"

        Repeater {
            model: root.view.menuItems

            MenuListItemLayout {
                required property MenuListItem modelData

                item: modelData
                onClicked: root.view.choose(modelData)
            }
        }
    }

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.grid
        sourceSize.width: 56 * Zoom.of(Window.width, Window.height)
        sourceSize.height: 56 * Zoom.of(Window.width, Window.height)
        source: "qrc:/pictures/tamberu.svg"
    }

    Label {
        Layout.topMargin: -Theme.grid
        text: root.view.menuTitle
        font: Theme.strongFont
        horizontalAlignment: Text.AlignHCenter
    }

    Hint {
        objectName: "version"
        Layout.topMargin: -12
        text: root.view.version
        horizontalAlignment: Text.AlignHCenter

        TapHandler {
            onTapped: root.view.tapVersion()
        }
    }
}
