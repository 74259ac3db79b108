// A row of a list or menu: icon, label, notice badge and an arrow. Stack rows in a ListGroup.
import QtQuick
import QtQuick.Layouts

ButtonBase {
    id: root

    property string iconName: styles.icon
    // Empty for a row that leads nowhere.
    property string nextIcon: styles.nextIcon
    property bool notice
    property int cornerRadius: Theme.radius

    Layout.fillWidth: true
    leftPadding: iconName === "" ? Theme.margin : 14
    rightPadding: 10
    verticalPadding: Theme.grid
    font: Theme.bodyFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: RowLayout {
        spacing: 12

        Icon {
            Layout.preferredWidth: Theme.iconSize
            Layout.preferredHeight: Theme.iconSize
            visible: name !== ""
            name: root.iconName
        }

        Label {
            id: label
            text: root.text
            font: root.font
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Icon {
            objectName: "noticeIcon"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: root.notice
            name: root.notice ? root.styles.noticeIcon : ""
        }

        Icon {
            Layout.preferredWidth: Math.round(0.8 * Theme.iconSize)
            Layout.preferredHeight: Math.round(0.8 * Theme.iconSize)
            name: root.nextIcon
            color: Theme.muted
        }
    }

    background: RowFace {
        button: root
        cornerRadius: root.cornerRadius
        lineIndent: root.leftPadding + label.x
    }
}
