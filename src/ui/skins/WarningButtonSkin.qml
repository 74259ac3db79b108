// A warning that can be tapped to learn more or to act on it.
import QtQuick

ButtonBase {
    id: root

    horizontalPadding: Theme.margin

    contentItem: IconLabel {
        iconName: "picture/icoWarning"
        iconSize: 17
        text: root.text
        font: root.font
        color: Theme.danger
    }

    background: ButtonFace {
        button: root
        color: Theme.dangerTint
        ink: "transparent"
        focusColor: Theme.danger
    }
}
