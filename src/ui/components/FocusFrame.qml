// The ring that shows where the keyboard focus is; it lies just outside its parent.
import QtQuick

Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    radius: Theme.radius - anchors.margins
    color: "transparent"
    border.color: Theme.brand
    border.width: 2
}
