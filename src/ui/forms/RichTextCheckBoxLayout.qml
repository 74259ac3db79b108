// Shows a ui::RichTextCheckBox.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

FieldLayout {
    id: root

    required property RichTextCheckBox field
    property string textFlow: field.textFlow

    function followLink(event: var) {
        const link = /href=["']([^"']*)/.exec(textFlow)
        event.accepted = link !== null
        if (link)
            field.linkActivated(link[1])
    }

    formField: field
    control: checkBox

    CheckBoxSkin {
        id: checkBox
        objectName: "checkBox"
        Layout.fillWidth: true
        styleName: "CheckBox"
        text: root.textFlow
        textFormat: Text.StyledText
        font: Theme.smallFont
        checked: root.field.selected
        hasError: root.showsError
        Accessible.name: text.replace(/<[^>]*>/g, "")
        onToggled: root.field.toggle()
        onLinkActivated: link => root.field.linkActivated(link)
        // The space bar ticks the box; the return key follows the text's first link.
        Keys.onReturnPressed: event => root.followLink(event)
        Keys.onEnterPressed: event => root.followLink(event)

        background: Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -Theme.grid
            anchors.rightMargin: -Theme.grid
            visible: root.showsError
            radius: Theme.radius
            color: Theme.dangerTint
        }
    }
}
