// A picture above its caption. The picture's frame is scaled down, never up, to fit the room that is available;
// the container itself is only as large as the two.
import QtQuick
import Tamberu.Ui

Column {
    id: root

    // A QImage, the bytes of a picture file, or the path or address of a local or embedded one.
    property alias source: picture.source
    property alias label: caption.text
    property real maxImageWidth: 640
    property real maxImageHeight: 480
    // In degrees. The caption stays upright.
    property real pictureRotation
    // The room for the picture alone.
    property real availableWidth
    property real availableHeight

    // To lay something over the picture, make this its parent.
    readonly property alias pictureContainer: frame
    readonly property bool turned: pictureRotation % 180 !== 0
    readonly property size fullSize: turned ? Qt.size(maxImageHeight, maxImageWidth) : Qt.size(maxImageWidth, maxImageHeight)
    readonly property real pictureScale: Math.max(0, Math.min(availableWidth / fullSize.width, availableHeight / fullSize.height, 1))

    spacing: 15

    Item {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.turned ? picture.height : picture.width
        height: root.turned ? picture.width : picture.height
        visible: !picture.empty

        Picture {
            id: picture
            objectName: "picture"
            anchors.centerIn: parent
            width: Math.round(root.maxImageWidth * root.pictureScale)
            height: Math.round(root.maxImageHeight * root.pictureScale)
            rotation: root.pictureRotation
            radius: Theme.radius
        }
    }

    Heading {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, Math.min(root.availableWidth, root.maxImageWidth))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
