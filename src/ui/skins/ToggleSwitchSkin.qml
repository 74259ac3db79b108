// An on/off switch. Its text, if it has one, stands to the left; the switch itself shows none.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

T.Switch {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    rightPadding: track.width + (text === "" ? 0 : Theme.margin)
    verticalPadding: 4
    hoverEnabled: Device.isDesktop
    focusPolicy: Qt.TabFocus
    font: Theme.bodyFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    indicator: Rectangle {
        id: track
        x: root.width - width
        y: Math.round((root.height - height) / 2)
        width: 50
        height: 30
        radius: height / 2
        color: Qt.darker(root.checked ? Theme.brand : Theme.outline, root.hovered || root.down ? 1.12 : 1)

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }

        Rectangle {
            x: y + root.visualPosition * (track.width - track.height)
            y: 3
            width: track.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.surface

            Behavior on x {
                enabled: !root.down
                NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
            }
        }

        FocusFrame {
            anchors.margins: -4
            radius: height / 2
            visible: root.visualFocus
        }
    }

    contentItem: Label {
        text: root.text
        font: root.font
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
