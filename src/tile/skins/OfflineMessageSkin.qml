// The panel that covers a screen's content with a message.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui
import Tamberu.Tile

Rectangle {
    id: root

    required property OfflineMessage host

    objectName: "offlineMessage"

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surface }
        GradientStop { position: 1; color: Theme.page }
    }

    InputBlocker {}

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(360, root.width - 4 * Theme.margin)
        spacing: Theme.margin

        BusyIndicator {
            objectName: "busyIndicator"
            Layout.alignment: Qt.AlignHCenter
            visible: root.host.activated
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            visible: !root.host.activated
            name: "extra/Offline"
            color: Theme.muted
        }

        Label {
            text: root.host.msg
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
        }
    }
}
