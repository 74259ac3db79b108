// The ground of a button: it takes a touch of `ink` under the pointer and when pressed, and shows the focus.
import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: root

    required property T.AbstractButton button
    property color ink: Theme.brand
    property color focusColor: Theme.brand

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    radius: Theme.radius
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.ink
        opacity: root.button.down ? 0.2 : root.button.hovered && root.button.enabled ? 0.09 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }

    FocusFrame {
        visible: root.button.visualFocus
        border.color: root.focusColor
    }
}
