// The dashboard's ground: the backdrop picture behind everything, the action bar included.
import QtQuick
import QtQuick.Window
import Tamberu.Ui

BaseViewLayout {
    opacity: enabled ? 1 : Theme.disabledOpacity
    backgroundColor: Theme.deep
    actionBarColor: "transparent"
    disabledColor: "transparent"

    backgroundContent: Image {
        // The drawing is square and cut to fill the screen. It is decoded no larger than the screen needs, in steps so
        // that resizing the window does not decode it anew at every pixel, and beside the event thread, so that the
        // dashboard can be used a moment before its ground is drawn.
        readonly property real pixels: Math.max(width, height) * Screen.devicePixelRatio * Zoom.of(Window.width, Window.height)
        readonly property int side: Math.min(1600, Math.ceil(pixels / 320) * 320)

        objectName: "img_BackgroundLogo"
        anchors.fill: parent
        sourceSize.width: side
        sourceSize.height: side
        source: side > 0 ? "qrc:/pictures/home/home_backdrop.jpg" : ""
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignRight
        verticalAlignment: Image.AlignBottom
    }
}
