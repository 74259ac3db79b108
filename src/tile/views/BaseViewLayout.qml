// The layout of a BaseView. Its children are placed freely; the offline overlay covers them but not the bars.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

BaseViewSkin {
    id: root

    default property alias content: covered.data
    // The picture of what the screen lists, for a search that found nothing.
    property string familyIcon
    readonly property BaseView baseView: host as BaseView

    bottomActionGroup.visible: baseView.bottomActionContentVisible

    Item {
        id: covered
        anchors.fill: parent
        // The overlay stops only the pointer; the keys would work what cannot be seen.
        enabled: !root.baseView.offlineMessage.visible
    }

    OnDemand {
        anchors.fill: parent
        active: root.baseView.offlineMessage.visible

        OfflineMessageSkin {
            host: root.baseView.offlineMessage
            familyIcon: root.familyIcon
        }
    }
}
