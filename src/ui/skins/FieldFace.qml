// The white, framed ground of a form field.
import QtQuick

Rectangle {
    property bool focused
    property bool hovered
    property bool hasError

    implicitWidth: 200
    implicitHeight: Theme.fieldHeight
    radius: Theme.radius
    color: Theme.surface
    border.color: hasError ? Theme.danger : focused ? Theme.brand : hovered ? Theme.muted : Theme.outline
    border.width: focused ? 2 : 1
}
