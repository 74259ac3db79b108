// The name of a button that shows only its icon, beside it while the pointer rests on it or the keyboard is on it.
import QtQuick
import QtQuick.Templates as T

T.ToolTip {
    id: root

    // Above the button, and below it where the window has no room above; within the window either way.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: -height - Theme.grid / 2
    margins: Theme.grid
    horizontalPadding: Theme.grid + Theme.grid / 2
    verticalPadding: Theme.grid / 2
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, 280)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    // Escape is Back, even while the name is shown.
    closePolicy: T.Popup.NoAutoClose

    contentItem: Label {
        text: root.text
        font: Theme.captionFont
        color: Theme.inverse
    }

    background: Rectangle {
        color: Theme.deep
        radius: Theme.radius / 2
    }

    // It waits, unseen, before it fades in, so that a pointer passing over a row of buttons leaves no trail of names.
    // The wait is part of the animation, which the tests' clock moves, and not a timer of its own.
    enter: Transition {
        SequentialAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 0; duration: 500 }
            NumberAnimation { property: "opacity"; to: 1; duration: Theme.quick }
        }
    }
}
