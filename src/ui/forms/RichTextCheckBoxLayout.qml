// Shows a ui::RichTextCheckBox.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

FieldLayout {
    id: root

    required property RichTextCheckBox field
    property string textFlow: field.textFlow

    formField: field
    control: checkBox

    CheckBoxSkin {
        id: checkBox
        Layout.fillWidth: true
        styleName: "CheckBox"
        text: root.textFlow
        textFormat: Text.StyledText
        font: Theme.smallFont
        checked: root.field.selected
        hasError: root.field.hasError
        Accessible.name: text.replace(/<[^>]*>/g, "")
        onToggled: root.field.toggle()
        onLinkActivated: link => root.field.linkActivated(link)

        background: Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -Theme.grid
            anchors.rightMargin: -Theme.grid
            visible: root.field.hasError
            radius: Theme.radius
            color: Theme.dangerTint
        }
    }
}
