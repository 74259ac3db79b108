// The layout of a BaseView. Its children are placed freely; the offline overlay covers them but not the bars.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

BaseViewSkin {
    id: root

    readonly property BaseView baseView: host as BaseView

    bottomActionGroup.visible: baseView.bottomActionContentVisible

    OnDemand {
        anchors.fill: parent
        z: 1
        active: root.baseView.offlineMessage.visible

        OfflineMessageSkin {
            host: root.baseView.offlineMessage
        }
    }
}
