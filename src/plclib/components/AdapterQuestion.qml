// An adapter's picture with a question about it, and what saying yes will do.
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

GridLayout {
    id: root

    required property PLCData adapter
    property alias question: heading.text
    property alias explanation: explanation.text
    // For a low screen.
    property bool sideBySide

    columns: sideBySide ? 2 : 1
    columnSpacing: 2 * Theme.margin
    rowSpacing: Theme.margin

    DeviceImage {
        objectName: "img_device"
        Layout.alignment: Qt.AlignCenter
        Layout.preferredWidth: 130
        Layout.preferredHeight: 170
        deviceInfo: root.adapter.deviceInfo
        lit: !root.adapter.isSilent
    }

    ColumnLayout {
        spacing: Theme.grid

        Heading {
            id: heading
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: explanation.horizontalAlignment
        }

        Label {
            id: explanation
            lineHeight: 1.15
            horizontalAlignment: root.sideBySide ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
