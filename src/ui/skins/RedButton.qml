// The wide red button for what cannot be undone. The style names "Delete" and "ResetFactory" give it an icon.
import QtQuick
import QtQuick.Layouts

ButtonBase {
    id: root

    property string iconType: styles.iconType

    Layout.fillWidth: true
    horizontalPadding: Theme.margin
    font: Theme.strongFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: IconLabel {
        objectName: "grp_iconLabel"
        iconName: root.iconType
        iconColor: Theme.inverse
        iconSize: 40
        gap: 6
        wraps: true
        text: root.text
        font: root.font
        color: Theme.inverse
    }

    background: ButtonFace {
        implicitHeight: 60
        button: root
        color: Theme.danger
        gradient: root.down ? pressedFill : null
        ink: root.down ? "transparent" : Theme.inverse
        focusColor: Theme.danger

        Gradient {
            id: pressedFill
            GradientStop { position: 0; color: Theme.redDownStops[0] }
            GradientStop { position: 0.6; color: Theme.redDownStops[1] }
            GradientStop { position: 0.95; color: Theme.redDownStops[2] }
            GradientStop { position: 1; color: Theme.redDownStops[3] }
        }
    }
}
