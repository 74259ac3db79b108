// A large framed button for pop-ups. The style names "PopupOk" and "PopupCancel" give it an icon.
import QtQuick

ButtonBase {
    id: root

    property string iconType: styles.iconType

    leftPadding: iconType === "" ? Theme.margin : Theme.grid
    rightPadding: Theme.margin
    verticalPadding: 3
    font: Theme.strongFont
    opacity: enabled ? 1 : 0.6

    contentItem: IconLabel {
        objectName: "grp_iconLabel"
        iconName: root.iconType
        iconSize: 50
        gap: 4
        text: root.text
        font: root.font
    }

    background: ButtonFace {
        implicitHeight: 56
        button: root
        color: Theme.surface
        border.color: root.down ? Theme.brand : Theme.outline
        border.width: root.down ? 2 : 1
    }
}
