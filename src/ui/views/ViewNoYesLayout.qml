// A device's picture and name above a question, and the No/Yes bar. On a low screen the picture stands to the left.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property ViewNoYes view
    readonly property alias bar: bar
    readonly property bool sideBySide: landscape && height < 480

    centerContent: true
    bottomActionContent: BarNoYes {
        id: bar
        applyPurpose: root.view.yesPurpose
    }

    GridLayout {
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 2 * Theme.margin
        rowSpacing: Theme.margin

        DeviceImage {
            objectName: "picture"
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: Layout.preferredHeight * implicitWidth / implicitHeight
            Layout.preferredHeight: Math.min(implicitHeight, root.height * (root.sideBySide ? 0.5 : 0.35))
            deviceInfo: root.view.deviceInfo
            lit: root.view.deviceLit
            defaultImage: root.view.defaultImage || "zumrak_default.png"
        }

        ColumnLayout {
            spacing: Theme.grid

            Heading {
                objectName: "deviceLabel"
                visible: text !== ""
                text: root.view.deviceLabel
                horizontalAlignment: info.horizontalAlignment
            }

            Label {
                id: info
                objectName: "info"
                text: root.view.info
                lineHeight: 1.15
                horizontalAlignment: root.sideBySide ? Text.AlignLeft : Text.AlignHCenter
            }
        }
    }
}
