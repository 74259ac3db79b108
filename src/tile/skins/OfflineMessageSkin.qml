// The panel that covers a screen's content with a message.
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

Rectangle {
    id: root

    required property OfflineMessage host
    // The picture of what the screen lists, for a search that found nothing.
    property string familyIcon

    objectName: "offlineMessage"

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surface }
        GradientStop { position: 1; color: Theme.page }
    }

    InputBlocker {}

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(360, root.width - 4 * Theme.margin)
        busy: root.host.activated
        iconName: root.host.cause === OfflineMessage.NothingFound ? root.familyIcon
            : root.host.cause === OfflineMessage.NoWifi ? "extra/WiFi" : "extra/Offline"
        text: root.host.msg
    }
}
