// Shows a ui::TextInputList or a ui::DatePicker: the value or the prompt, on a button that opens the selection.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

FieldLayout {
    id: root

    required property PickerField field
    property string label
    property string prompt: field.prompt

    formField: field
    control: button
    caption: label

    ButtonBase {
        id: button
        Layout.fillWidth: true
        leftPadding: 14
        rightPadding: 10
        text: root.field.fieldLabel || root.prompt
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.name: root.label || root.prompt
        Accessible.description: root.shownError || root.field.fieldLabel
        onClicked: root.field.onPushSelector(root.label || root.prompt)

        contentItem: RowLayout {
            Label {
                text: button.text
                color: root.field.value === "" ? Theme.prompt : Theme.ink
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.ignored: true
            }

            Icon {
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                name: button.styles.nextIcon
                color: Theme.muted
            }
        }

        background: FieldFace {
            focused: button.visualFocus || button.down
            hovered: button.hovered && button.enabled
            hasError: root.showsError
        }
    }
}
