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
    readonly property real iconScale: 1
    readonly property real nextIconScale: 0.8

    Layout.fillWidth: true
    leftPadding: iconName === "" ? Theme.margin : Theme.grid
    rightPadding: 5
    verticalPadding: 6
    font: Theme.bodyFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: RowLayout {
        spacing: 6

        Icon {
            Layout.preferredWidth: root.iconScale * Theme.iconBox
            Layout.preferredHeight: root.iconScale * Theme.iconBox
            padding: (Theme.iconBox - Theme.iconSize) / 2
            visible: name !== ""
            name: root.iconName
        }

        Label {
            id: labelText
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
            Layout.preferredWidth: root.nextIconScale * Theme.iconBox
            Layout.preferredHeight: root.nextIconScale * Theme.iconBox
            padding: 5
            name: root.nextIcon
            color: Theme.muted
        }
    }

    background: RowFace {
        button: root
        cornerRadius: root.cornerRadius
        lineIndent: root.leftPadding + labelText.x
    }
}
