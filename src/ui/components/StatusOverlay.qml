// Says in the middle of what it covers what is going on. While `busy` it veils that and keeps the pointer and the keys
// from it.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Rectangle {
    id: root

    property bool busy
    property string text

    color: busy ? Theme.veil : "transparent"

    InputBlocker {
        visible: root.busy
    }

    Cover {
        anchors.fill: parent
        visible: root.busy
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 360, root.width - 4 * Theme.margin)
        padding: 3 * Theme.grid
        spacing: Theme.margin

        BusyIndicator {
            objectName: "busyIndicator"
            Layout.alignment: Qt.AlignHCenter
            visible: root.busy
        }

        Label {
            objectName: "infoText"
            visible: text !== ""
            text: root.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
