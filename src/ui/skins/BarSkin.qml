// The ground of the bar at the foot of a screen, with a slight shadow above it.
import QtQuick

Rectangle {
    color: Theme.surface

    Rectangle {
        anchors.bottom: parent.top
        width: parent.width
        height: 4
        opacity: 0.4
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.shadow }
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }
}
