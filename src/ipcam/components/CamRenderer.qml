// One page of the carousel: a camera's preview under a play symbol, and its name.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Cam
import Tamberu.Ui

T.AbstractButton {
    id: root

    required property CamData modelData
    property int sideRoom
    property int footRoom
    readonly property bool hasPreview: modelData !== null && modelData.hasPicture
    readonly property string camName: modelData ? modelData.name : ""
    readonly property int buttonSize: 40

    signal itemView

    objectName: "camPage"
    hoverEnabled: Device.isDesktop
    focusPolicy: Qt.TabFocus
    Accessible.name: Texts.get("views.cam.CamView.watch", [camName])
    onClicked: itemView()

    ImageContainer {
        id: preview
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Theme.margin - root.footRoom) / 2
        availableWidth: root.width - 2 * root.sideRoom
        // The name takes the rest.
        availableHeight: root.height - root.footRoom - Theme.margin - 6 * Theme.grid
        source: root.hasPreview ? root.modelData.picture : ":/pictures/camera_offline.svg"
        pictureRotation: root.hasPreview ? root.modelData.rotation : 0
        label: root.camName
        opacity: root.down ? 0.8 : 1
    }

    FocusFrame {
        parent: preview.pictureContainer
        visible: root.visualFocus
    }

    Rectangle {
        objectName: "playOverlay"
        parent: preview.pictureContainer
        // The stand-in picture has a drawing in its middle.
        x: root.hasPreview ? Math.round((parent.width - width) / 2) : parent.width - width - Theme.grid
        y: root.hasPreview ? Math.round((parent.height - height) / 2) : parent.height - height - Theme.grid
        width: root.buttonSize + (parent.height > 200 ? 3 : 0.5) * Theme.grid
        height: width
        radius: width / 2
        color: root.hovered || root.down ? Theme.brand : Theme.scrim

        Icon {
            anchors.centerIn: parent
            width: root.buttonSize
            height: root.buttonSize
            name: "extra/Play"
            color: Theme.inverse
        }
    }
}
