// One position of a slider. Its left edge is the position, which a short stroke under the groove marks.
import QtQuick
import Tamberu.Ui

Item {
    objectName: "tick"
    width: 5
    height: 30

    Rectangle {
        x: -width / 2
        anchors.bottom: parent.bottom
        width: 2
        height: 6
        radius: 1
        color: Theme.outline
    }
}
