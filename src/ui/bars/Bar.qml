// The strip of buttons at the foot of a screen. When they do not fit, they get equal widths and show icons only.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

BarSkin {
    property alias leftContent: leftGroup.data
    property alias centerContent: centerGroup.data
    property alias rightContent: rightGroup.data
    readonly property alias columnWidth: main.columnWidth

    // Sent by the buttons inside, on their way to the screen.
    signal applyClicked
    signal cancelClicked
    signal closeClicked

    Layout.fillWidth: true
    implicitWidth: 10
    implicitHeight: 60
    Accessible.role: Accessible.ToolBar

    BarColumns {
        id: main
        anchors.fill: parent

        Item {
            id: leftGroup
            objectName: "leftGroup"
        }

        Item {
            id: centerGroup
            objectName: "centerGroup"
        }

        Item {
            id: rightGroup
            objectName: "rightGroup"
        }
    }
}
