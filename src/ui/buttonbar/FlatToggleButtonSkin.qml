// A toggle button with its icon above its label. In a button bar or a Row a divider follows all but the last.
import QtQuick
import Tamberu.Ui

ButtonBase {
    id: root

    property bool showLabel: text !== ""
    // The room between this button and the next, in which the divider stands.
    property real gap: row ? row.spacing : 0
    property bool isLast: !row || Positioner.isLastItem

    readonly property Row row: parent as Row
    readonly property real imageScale: 1.3
    readonly property color color: checked ? styles.colorSelected : styles.color

    checkable: true
    showsLabel: showLabel
    horizontalPadding: 2
    bottomPadding: showLabel ? 2 : 0
    font: Theme.captionFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Faded as a whole, or its parts would shine through each other.
    layer.enabled: !enabled && checked
    Accessible.role: Accessible.RadioButton

    contentItem: Item {
        implicitWidth: Math.max(image.width, labelDisplay.visible ? labelDisplay.implicitWidth : 0)
        implicitHeight: image.height + (labelDisplay.visible ? labelDisplay.implicitHeight + 10 : 5)

        Icon {
            id: image
            objectName: "image"
            x: Math.round((parent.width - width) / 2) + (root.down ? 2 : 0)
            y: root.down ? 4 : 2
            width: Math.round(Theme.iconBox * root.imageScale)
            height: width
            padding: Theme.grid
            name: root.checked ? root.styles.iconSelected : root.styles.icon
            color: root.color
        }

        Label {
            id: labelDisplay
            objectName: "labelDisplay"
            y: image.height + 2
            width: parent.width
            visible: root.showLabel
            text: root.text
            font: root.font
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }

    background: ButtonFace {
        button: root
        radius: Theme.radius - 3
        color: root.checked ? root.styles.fillColorSelected : "transparent"
        ink: root.color
    }

    Rectangle {
        objectName: "divinder"
        x: root.width + Math.round((root.gap - width) / 2)
        y: 1.5 * Theme.grid
        width: StyleSheet.of("Divider").weight
        height: root.height - 2 * y
        visible: !root.isLast
        color: StyleSheet.of("Divider").color
    }
}
