// One page of the carousel: a camera's preview under a play symbol, and its name. A camera without a preview yet has a
// plain picture in its place that says so.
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
        source: root.hasPreview ? root.modelData.picture : ":/pictures/camera_no_preview.svg"
        pictureRotation: root.hasPreview ? root.modelData.rotation : 0
        label: root.camName
        opacity: root.down ? 0.8 : 1
    }

    FocusFrame {
        parent: preview.pictureContainer
        visible: root.visualFocus
    }

    Rectangle {
        id: play
        objectName: "playOverlay"
        parent: preview.pictureContainer
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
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

    Label {
        objectName: "noPreview"
        parent: preview.pictureContainer
        anchors.top: play.bottom
        anchors.topMargin: Theme.grid
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        // Only where it does not crowd the picture.
        visible: !root.hasPreview && parent.height - play.y - play.height > 3 * Theme.margin
        text: Texts.get("views.cam.CamView.noPreview")
        color: Theme.muted
        font: Theme.smallFont
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
