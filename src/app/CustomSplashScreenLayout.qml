// The launch picture, as large as fits without cutting it. The window's colour fills the bars.
import QtQuick

Image {
    objectName: "splash"
    fillMode: Image.PreserveAspectFit
    cache: false
    // Decoded beside the start, which goes on meanwhile: the window shows its colour for the moment that it takes.
    asynchronous: true
}
