// A check box with its label on any of its four sides.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

T.CheckBox {
    id: root

    property string styleName
    readonly property var styles: StyleSheet.of(styleName)
    // "left", "top" or "bottom" in any case; everything else is the right side.
    property string labelPlacement: styles.labelPlacement
    property int gap: styles.gap
    // Without one the frame is drawn in the theme's colours.
    property string borderIcon: styles.borderIcon
    property string checkIcon: styles.checkIcon
    property bool hasError
    property alias textFormat: label.textFormat

    readonly property string side: /^(left|top|bottom)$/i.test(labelPlacement) ? labelPlacement.toLowerCase() : "right"
    readonly property bool stacked: side === "top" || side === "bottom"

    signal linkActivated(string link)

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: side === "right" ? checkDisplay.width + gap : 0
    rightPadding: side === "left" ? checkDisplay.width + gap : 0
    topPadding: side === "bottom" ? checkDisplay.height + gap : 3
    bottomPadding: side === "top" ? checkDisplay.height + gap : 3
    hoverEnabled: Device.isDesktop
    focusPolicy: Qt.TabFocus
    font: Theme.bodyFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        id: checkDisplay
        x: root.stacked ? Math.round((root.width - width) / 2) : root.side === "left" ? root.width - width : 0
        y: !root.stacked ? Math.round((root.height - height) / 2) : root.side === "top" ? root.height - height : 0
        width: 24
        height: 24
        radius: 6
        color: root.checked ? Theme.brand : root.down ? Theme.brandTint : Theme.surface
        border.color: root.hasError ? Theme.danger : root.checked || root.hovered ? Theme.brand : Theme.muted
        border.width: root.borderIcon === "" ? 2 : 0

        Icon {
            objectName: "check"
            anchors.fill: parent
            visible: root.checked
            name: root.checkIcon
            color: Theme.inverse
        }

        Icon {
            anchors.fill: parent
            name: root.borderIcon
        }

        FocusFrame {
            anchors.margins: -4
            radius: 10
            visible: root.visualFocus
        }
    }

    contentItem: Label {
        id: label
        text: root.text
        font: root.font
        linkColor: Theme.brand
        horizontalAlignment: root.stacked ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
        onLinkActivated: link => root.linkActivated(link)
    }
}
