// The content of a button: an icon beside, above or below one line of text, or two where it may wrap, centred. Either
// may be missing.
import QtQuick

Item {
    id: root

    property alias iconName: iconDisplay.name
    property alias iconColor: iconDisplay.color
    property int iconSize: Theme.iconSize
    // Where this is more than `iconSize`, the drawing keeps to the label's side of it.
    property int iconBox: iconSize
    // "left", "right", "top" or "bottom"
    property string iconPlacement: "left"
    // How far the icon is pressed down.
    property int iconOffset
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property bool showLabel: true
    // A long text takes a second line instead of being cut.
    property bool wraps: false
    property int gap: 10

    readonly property alias iconItem: iconDisplay
    readonly property bool stacked: iconPlacement === "top" || iconPlacement === "bottom"
    readonly property bool iconLast: iconPlacement === "right" || iconPlacement === "bottom"
    readonly property bool hasLabel: showLabel && text !== ""
    readonly property int air: iconDisplay.width > 0 && hasLabel ? iconBox - iconSize : 0
    // What the icon and the gap take along the direction in which icon and label follow each other.
    readonly property int iconRoom: iconDisplay.width + (iconDisplay.width > 0 && hasLabel ? gap + air : 0)
    readonly property int labelWidth: hasLabel ? Math.ceil(label.implicitWidth) : 0
    readonly property int labelHeight: hasLabel ? Math.ceil(label.implicitHeight) : 0
    readonly property int start: Math.round(stacked ? (height - implicitHeight) / 2 : (width - iconRoom - label.width) / 2)

    implicitWidth: stacked ? Math.max(iconDisplay.width, labelWidth) : iconRoom + labelWidth
    implicitHeight: stacked ? iconRoom + labelHeight : Math.max(iconDisplay.height, labelHeight)

    Icon {
        id: iconDisplay
        x: root.stacked ? Math.round((root.width - width) / 2) : root.start + (root.iconLast ? root.iconRoom + label.width - width - root.air : root.air)
        y: root.iconOffset + (root.stacked ? root.start + (root.iconLast ? root.implicitHeight - height : 0) : Math.round((root.height - height) / 2))
        width: name === "" ? 0 : root.iconSize
        height: width
    }

    Label {
        id: label
        x: root.stacked ? Math.round((root.width - width) / 2) : root.start + (root.iconLast ? 0 : root.iconRoom)
        y: root.stacked ? root.start + (root.iconLast ? 0 : root.iconRoom) : Math.round((root.height - height) / 2)
        width: Math.min(root.labelWidth, Math.max(0, root.width - (root.stacked ? 0 : root.iconRoom)))
        visible: root.hasLabel
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.wraps ? 2 : 1
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
