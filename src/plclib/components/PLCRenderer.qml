// An adapter's page in the carousel. On a wide screen the picture stands beside the words; on a small one the words
// come first, and the picture only where there is room left for it.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamberu.Plc
import Tamberu.Ui

T.AbstractButton {
    id: root

    required property PLCData adapter
    property int mbps

    readonly property bool sideBySide: width > 1.3 * height && availableWidth >= 400
    readonly property int textAlignment: sideBySide ? Text.AlignLeft : Text.AlignHCenter
    readonly property int itemAlignment: sideBySide ? Qt.AlignLeft : Qt.AlignHCenter

    signal itemEdit

    focusPolicy: Qt.TabFocus
    Accessible.name: Texts.get("views.PLC.PLCView.page", [adapter.caption])
    Keys.onReturnPressed: itemEdit()
    onClicked: itemEdit()

    background: Rectangle {
        color: Theme.surface

        FocusFrame {
            anchors.margins: 4
            visible: root.visualFocus
        }
    }

    GridLayout {
        x: Math.round(root.leftPadding + (root.availableWidth - width) / 2)
        y: Math.round(root.topPadding + (root.availableHeight - height) / 2)
        width: Math.min(root.availableWidth, root.sideBySide ? implicitWidth : Theme.formWidth)
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 2 * Theme.margin
        rowSpacing: Theme.margin

        DeviceImage {
            readonly property real room: root.availableHeight - (root.sideBySide ? 0 : words.implicitHeight + Theme.margin)

            objectName: "picture"
            Layout.alignment: Qt.AlignCenter
            Layout.preferredHeight: Math.max(0, Math.min(room, Device.isPhone ? 280 : 300))
            Layout.preferredWidth: Layout.preferredHeight * drawingSize.width / drawingSize.height
            visible: Layout.preferredHeight >= 64
            deviceInfo: root.adapter.deviceInfo
            lit: !root.adapter.isSilent
            scale: root.down ? 0.97 : 1

            Behavior on scale {
                NumberAnimation { duration: Theme.quick }
            }
        }

        ColumnLayout {
            id: words
            Layout.preferredWidth: 240
            Layout.maximumWidth: root.availableWidth
            spacing: 4

            Heading {
                objectName: "adapterName"
                text: root.adapter.caption
                horizontalAlignment: root.textAlignment
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Label {
                visible: text !== "" && text !== root.adapter.caption
                text: root.adapter.type
                color: Theme.muted
                horizontalAlignment: root.textAlignment
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            PLCSignalQualityDisplay {
                objectName: "signalQuality"
                Layout.alignment: root.itemAlignment
                Layout.topMargin: 12
                mbps: root.mbps
            }

            RowLayout {
                Layout.alignment: root.itemAlignment
                Layout.fillWidth: false
                Layout.topMargin: Theme.grid
                spacing: 4

                Icon {
                    name: "picture/IcoConnTypePLC"
                }

                Label {
                    text: root.adapter.isLocal ? Texts.get("views.PLC.PLCView.local") : Texts.get("views.PLC.PLCView.remote")
                    color: Theme.muted
                    font: Theme.captionFont
                }
            }
        }
    }
}
