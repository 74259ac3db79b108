// A handle at either end of a text selection in the web view, drawn in place of the web engine's own pictures. The
// engine places, sizes and shows it, and drags the selection by it: the handle itself takes no input.
import QtQuick
import Tamberu.Ui

Item {
    objectName: "selectionHandle"
    implicitWidth: 3 * Theme.grid
    implicitHeight: 3 * Theme.grid

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: Theme.brand
        // So that it stands out on a page of any colour.
        border.color: Theme.surface
        border.width: 2
    }
}
