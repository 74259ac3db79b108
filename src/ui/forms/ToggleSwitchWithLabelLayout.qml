// Shows a ui::ToggleSwitchWithLabel.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

FieldLayout {
    id: root

    required property ToggleSwitchWithLabel field
    property string label: field.label

    formField: field
    control: toggle

    ToggleSwitchSkin {
        id: toggle
        Layout.fillWidth: true
        text: root.label
        checked: root.field.selected
        onToggled: root.field.toggle()
    }
}
