// What the rows of a ListView or a Repeater share: together they read as one panel with round ends.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamberu.Ui

T.ItemDelegate {
    id: root

    // A ListView or a Repeater fills `index` in; a Repeater's rows also need to be told the `count`.
    required property int index
    property int count: ListView.view ? ListView.view.count : index + 1

    readonly property var styles: StyleSheet.of("ListItem")
    readonly property bool first: index === 0
    readonly property bool last: index === count - 1
    property color fillColor: styles.backgroundColor

    Layout.fillWidth: true
    width: ListView.view ? ListView.view.width : implicitWidth
    hoverEnabled: Device.isDesktop
    font: Theme.smallFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    // A Rectangle has one radius, so the corners that are to be square lie outside and are cut off.
    background: Item {
        clip: true

        Rectangle {
            id: face
            anchors.fill: parent
            anchors.topMargin: root.first ? 0 : -radius
            anchors.bottomMargin: root.last ? 0 : -radius
            radius: root.styles.cornerRadius
            color: Qt.tint(root.fillColor, Qt.alpha(Theme.brand, root.down ? 0.16 : root.hovered ? 0.06 : 0))
            border.color: root.styles.borderColor
            border.width: 2
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: face.border.width
            visible: !root.last
            color: face.border.color
        }

        FocusFrame {
            anchors.margins: 2
            visible: root.visualFocus
        }
    }
}
