// One icon of the IconSet. Without a size it takes its view size; with one it is scaled to fill it.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    // Such as "normal_40x40/Apply" or "picture/IcoAbout". Empty shows nothing.
    property string name
    // Replaces the icon's own look, unless it is wholly transparent.
    property color color: "transparent"

    readonly property size viewSize: IconSet.viewSize(name)

    implicitWidth: viewSize.width
    implicitHeight: viewSize.height
    Accessible.ignored: true

    Image {
        // Whole pixels: a drawing that is resampled loses its edges.
        width: Math.round(root.width)
        height: Math.round(root.height)
        sourceSize.width: width
        sourceSize.height: height
        source: width > 0 && height > 0 ? IconSet.source(root.name, root.color) : ""
    }
}
