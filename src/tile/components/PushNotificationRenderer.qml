// One row of the inbox: the notification's title (the button's text), its message and its time.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ButtonBase {
    id: root

    property string message
    property string pnTimestamp
    // Whether the notification names a gateway to open.
    property bool leadsOn

    objectName: "inboxRow"
    horizontalPadding: Theme.margin
    verticalPadding: 12
    Accessible.description: message + " " + pnTimestamp

    onVisualFocusChanged: {
        if (visualFocus)
            Items.scrollIntoView(root)
    }

    contentItem: RowLayout {
        spacing: Theme.grid

        ColumnLayout {
            spacing: 2

            Label {
                text: root.text
                font: Theme.strongFont
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                visible: text !== ""
                text: root.message
                font: Theme.smallFont
                maximumLineCount: 6
                elide: Text.ElideRight
            }
            Hint {
                visible: text !== ""
                text: root.pnTimestamp
                font: Theme.captionFont
            }
        }

        Icon {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            name: root.leadsOn ? root.styles.nextIcon : ""
            color: Theme.muted
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: root.down || root.hovered ? Theme.brandTint : Theme.surface
        border.color: root.visualFocus ? Theme.brand : Theme.line
        border.width: root.visualFocus ? 2 : 1
    }
}
