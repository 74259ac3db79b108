// Shows one camera live, with its controls over the picture.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Tile
import Tamberu.Ui

CamFullScreenViewSkin {
    id: root

    required property CamFullScreenView view
    readonly property bool online: view.state === CamFullScreenView.Online
    readonly property bool live: online && view.picture.shown
    // The buttons then have only the strip beside the picture.
    readonly property bool cramped: landscape && Device.isPhone

    title: view.device.name

    bottomActionContent: Bar {
        visible: !root.online

        leftContent: ButtonClose {}
        rightContent: FlatButtonSkin {
            objectName: "button_reconnect"
            styleName: "Retry"
            text: Texts.get("views.cam.CamFullScreenView.reconnect")
            onClicked: root.view.reconnect()
        }
    }

    Item {
        anchors.fill: parent

        TapHandler {
            onTapped: root.view.tapped()
        }
    }

    // In the middle of the room that the panels leave, so that a low window shows the whole message.
    ColumnLayout {
        id: message

        readonly property real roomTop: topPanel.y + topPanel.height
        readonly property real room: controls.y - roomTop

        x: Math.round((parent.width - width) / 2)
        y: Math.round(roomTop + Math.max(0, (room - height) / 2))
        width: Math.min(parent.width - 4 * Theme.margin, 400)
        spacing: room < 200 ? Theme.grid : Theme.margin
        visible: !root.live

        BusyIndicator {
            objectName: "bi_connecting"
            Layout.alignment: Qt.AlignHCenter
            visible: root.online && root.view.busyShown && !root.view.offlineMessage.visible
            color: Theme.inverse
        }

        Icon {
            objectName: "stateIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: message.room < 200 ? 40 : 64
            Layout.preferredHeight: Layout.preferredWidth
            visible: !root.online
            // A camera out of reach, or one that was reached and sends no pictures.
            name: !visible ? "" : root.view.state === CamFullScreenView.Offline ? "extra/Offline" : "extra/VideoOff"
            color: Theme.inverseMuted
        }

        Label {
            objectName: "label_state"
            visible: !root.online || root.view.connectingShown
            color: Theme.inverse
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            text: root.online ? Texts.get("views.cam.CamFullScreenView.connecting")
                : root.view.state === CamFullScreenView.Offline ? Texts.get("views.cam.CamFullScreenView.offline")
                : Texts.get("views.cam.CamFullScreenView.timeout")
        }
    }

    LivePictureItem {
        readonly property bool turned: root.view.device.rotation % 180 === 90

        objectName: "img"
        anchors.centerIn: parent
        width: turned ? parent.height : parent.width
        height: turned ? parent.width : parent.height
        visible: root.live
        picture: root.view.picture
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.get("views.cam.CamFullScreenView.picture", [root.title])

        RotationAnimation on rotation {
            to: root.view.device.rotation
            duration: 100
        }
    }

    PhotoFlash {
        id: flash
        anchors.fill: parent
    }

    LivePanel {
        id: topPanel
        x: Theme.grid
        y: Theme.grid
        width: Math.min(implicitWidth, parent.width - 2 * x)

        FlatButtonSkin {
            objectName: "button_back"
            styleName: "Inverse"
            iconName: "normal_40x40/Previous"
            Accessible.name: Texts.get("views.cam.CamFullScreenView.back")
            onClicked: root.view.goBack()
        }

        ColumnLayout {
            Layout.rightMargin: 12
            spacing: 0

            Label {
                objectName: "camName"
                text: root.title
                color: Theme.inverse
                font: Theme.strongFont
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }

            Label {
                objectName: "details"
                visible: root.live && text !== ""
                text: root.view.details
                color: Theme.inverseMuted
                font: Theme.captionFont
            }
        }
    }

    LivePanel {
        id: controls
        x: root.landscape ? parent.width - width - Theme.grid : Math.round((parent.width - width) / 2)
        y: parent.height - height - (root.landscape ? Theme.grid : 3 * Theme.grid)

        FlatButtonSkin {
            objectName: "button_snapshot"
            styleName: "Inverse"
            iconName: "normal_40x40/Snapshot"
            text: Texts.get("views.cam.CamFullScreenView.snapshot")
            hideLabel: root.cramped
            enabled: root.live
            onClicked: root.view.takeSnapshot()
        }

        FlatButtonSkin {
            objectName: "button_share"
            styleName: "Inverse"
            iconName: "normal_40x40/Share"
            text: Texts.get("views.cam.CamFullScreenView.share")
            hideLabel: root.cramped
            enabled: root.live
            onClicked: root.view.share()
        }
    }

    DisconnectRelayedLayout {
        prompt: root.view.relayPrompt
    }

    Connections {
        target: root.view

        function onSnapshotSaved(where: string) {
            flash.play(where)
        }
    }

    Shortcut {
        sequence: "Esc"
        enabled: Device.isDesktop && root.enabled && root.visible
        onActivated: root.view.escapePressed()
    }
}
