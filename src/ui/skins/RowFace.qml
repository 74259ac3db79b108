// The ground of a list row. Of the rows in a column only the first and the last visible one have round corners.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

Item {
    id: root

    required property T.AbstractButton button
    property int cornerRadius
    // Where the line towards the next row starts.
    property int lineIndent

    readonly property bool inColumn: button.parent instanceof Column || button.parent instanceof ColumnLayout
    // A Repeater stands among its rows but shows nothing itself.
    readonly property var siblings: inColumn
        ? Array.from(button.parent.children).filter(element => element.visible && !(element instanceof Repeater)) : []
    readonly property bool first: inColumn && !siblings.some(element => element.y < button.y)
    readonly property bool last: inColumn && !siblings.some(element => element.y > button.y)
    readonly property int topRadius: first ? cornerRadius : 0
    readonly property int bottomRadius: last ? cornerRadius : 0

    implicitWidth: 21
    implicitHeight: Theme.rowHeight
    // A Rectangle has one radius, so the corners that are to be square lie outside and are cut off.
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.first ? 0 : -root.cornerRadius
        anchors.bottomMargin: root.last ? 0 : -root.cornerRadius
        radius: root.cornerRadius
        color: Theme.surface
        border.color: Theme.line

        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            // Under a resting pointer only a wash: at full strength these greys drown the icon and the arrow.
            opacity: root.button.down ? 1 : root.button.hovered && root.button.enabled ? 0.18 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: (root.button.down ? Theme.rowDownStops : Theme.rowOverStops)[0] }
                GradientStop { position: 1; color: (root.button.down ? Theme.rowDownStops : Theme.rowOverStops)[1] }
            }

            Behavior on opacity {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }

    Rectangle {
        x: root.lineIndent
        y: root.height - height
        width: root.width - x
        height: 1
        visible: !root.last
        color: Theme.line
    }

    FocusFrame {
        anchors.margins: 2
        visible: root.button.visualFocus
    }
}
