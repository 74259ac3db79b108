// The usual button: an icon and, where there is room, its label. Its style name gives it its look: none (flat),
// "Primary" (filled), "Outline", "Link" (text only) or "Inverse" (for a dark ground).
import QtQuick

ButtonBase {
    id: root

    property string iconName: styles.icon
    property string iconPlacement: styles.iconPlacement
    property color color: styles.color
    // Set by a Bar that is too narrow. A button without an icon keeps its label, or nothing would be left of it.
    property bool hideLabel

    readonly property alias iconItem: content.iconItem
    readonly property bool filled: face.color.a > 0

    // An icon has air of its own around it.
    leftPadding: iconName !== "" && iconPlacement === "left" && content.hasLabel ? 0 : styles.padding
    rightPadding: iconName !== "" && iconPlacement === "right" && content.hasLabel ? 0 : styles.padding
    verticalPadding: 4
    // The highlight of a link reaches beyond its text, which stays in line with the text around it. In a tight bar
    // the buttons touch, and their faces must not.
    leftInset: styles.padding === 0 ? -Theme.grid : hideLabel ? 2 : 0
    showsLabel: content.hasLabel
    rightInset: leftInset
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: IconLabel {
        id: content
        iconName: root.iconName
        iconColor: root.color
        iconPlacement: root.iconPlacement
        iconOffset: root.down ? 2 : 0
        // Above or below the label, the whole box and gap would not fit into a bar.
        iconBox: stacked ? iconSize : Theme.iconBox
        gap: stacked ? 2 : Theme.grid
        text: root.text
        font: root.font
        color: root.color
        showLabel: !root.hideLabel || root.iconName === ""
    }

    background: ButtonFace {
        id: face
        implicitHeight: root.styles.height
        button: root
        color: root.styles.fillColor
        border.color: root.styles.borderColor
        border.width: border.color.a > 0 ? 1 : 0
        ink: root.color
        focusColor: root.filled ? color : root.color
    }
}
