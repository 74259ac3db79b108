// Keeps pointer input from whatever lies beneath it.
import QtQuick

MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
