// One icon of the IconSet. Without a size it takes its view size; with one it is scaled to fill it.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    // Such as "normal_40x40/Apply" or "picture/IcoAbout". Empty shows nothing.
    property string name
    // Replaces the icon's own look, unless it is wholly transparent.
    property color color: "transparent"
    // Air around the drawing, within the icon's size.
    property int padding

    readonly property size viewSize: IconSet.viewSize(name)

    implicitWidth: viewSize.width
    implicitHeight: viewSize.height
    Accessible.ignored: true

    Image {
        readonly property real zoom: Zoom.of(Window.width, Window.height)

        // Whole pixels: a drawing that is resampled loses its edges. A zoomed window enlarges it, so it is drawn
        // that much larger.
        x: root.padding
        y: root.padding
        width: Math.max(0, Math.round(root.width) - 2 * root.padding)
        height: Math.max(0, Math.round(root.height) - 2 * root.padding)
        sourceSize.width: width * zoom
        sourceSize.height: height * zoom
        source: width > 0 && height > 0 ? IconSet.source(root.name, root.color) : ""
    }
}
