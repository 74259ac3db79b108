pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui
import Tamberu.Tile

BaseStatesViewLayout {
    id: root

    required property PushNotificationView view

    bottomActionContent: BarClose {}

    simpleContent: [
        ListView {
            id: inboxList

            objectName: "inboxList"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: clearRow.top
            anchors.bottomMargin: Theme.grid
            width: root.formWidth
            topMargin: root.padding
            spacing: Theme.grid
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.pnInbox
            // Beside the rows, not over their edge.
            T.ScrollBar.vertical: ScrollBar {
                parent: inboxList.parent
                x: inboxList.x + inboxList.width + 2
                y: inboxList.y + inboxList.topMargin
                height: inboxList.height - inboxList.topMargin
            }

            delegate: PushNotificationRenderer {
                required property var modelData
                required property int index

                width: inboxList.width
                text: modelData.title
                message: modelData.message
                pnTimestamp: modelData.pnTimestamp
                leadsOn: modelData.gw_id !== ""
                onClicked: root.view.openEntry(index)
            }
        },
        // A row cut by the edge reads as the end of the list; fading it says that more follows.
        Rectangle {
            objectName: "moreBelow"
            anchors.left: inboxList.left
            anchors.right: inboxList.right
            anchors.bottom: inboxList.bottom
            height: 6 * Theme.grid
            visible: !inboxList.atYEnd
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.page }
            }
        },
        EmptyState {
            objectName: "emptyInbox"
            anchors.centerIn: parent
            width: root.formWidth
            visible: inboxList.count === 0
            iconName: "plain_40x40/PushNotification"
            text: Texts.get(Device.isDesktop ? "views.home.PushNotificationView.desktop" : "views.home.PushNotificationView.empty")
        },
        ListGroup {
            id: clearRow

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.grid
            width: root.formWidth
            visible: inboxList.count > 0

            MenuListItemLayout {
                item: root.view.clearItem
                onClicked: root.view.clear()
            }
        }
    ]
}
