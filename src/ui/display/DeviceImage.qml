// The picture of a device, as large as fits; the default picture when the device has none that can be loaded.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    // A common::DeviceInfo, or null. Where there is only a name, set `image` instead.
    property var deviceInfo: null
    property string image: deviceInfo ? deviceInfo.image : ""
    // The folder of the pictures among the embedded resources.
    property string path: "/pictures/devices/"
    property string defaultImage: "zumrak_default.png"
    // False while the device cannot be reached: its status lights are dark then.
    property bool lit: true

    readonly property url source: DevicePictures.source(path, image, defaultImage, lit)
    readonly property size drawingSize: Qt.size(200, 260)

    implicitWidth: drawingSize.width
    implicitHeight: drawingSize.height
    Accessible.ignored: true

    Image {
        readonly property real fit: Math.min(root.width / root.drawingSize.width, root.height / root.drawingSize.height)
        // A zoomed window enlarges it, so it is drawn that much larger.
        readonly property real zoom: Zoom.of(Window.width, Window.height)

        anchors.centerIn: parent
        width: Math.round(root.drawingSize.width * fit)
        height: Math.round(root.drawingSize.height * fit)
        sourceSize.width: width * zoom
        sourceSize.height: height * zoom
        source: width > 0 ? root.source : ""
        fillMode: Image.PreserveAspectFit
    }
}
