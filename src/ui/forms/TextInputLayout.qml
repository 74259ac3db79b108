// Shows a ui::TextInput.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

FieldLayout {
    id: root

    required property TextInputField field
    property string label
    property string prompt: field.prompt
    readonly property alias input: input

    formField: field
    control: input
    caption: label

    CustomTextInputSkin {
        id: input
        Layout.fillWidth: true
        text: root.field.text
        placeholderText: root.prompt
        echoMode: root.field.displayAsPassword ? TextInput.Password : TextInput.Normal
        keyboardHints: root.field.inputMethodHints
        hasError: root.showsError
        Accessible.name: root.label || root.prompt
        Accessible.description: root.shownError

        // After the input itself, which leaves the key to those around it.
        Keys.priority: Keys.AfterItem
        Keys.onReturnPressed: event => event.accepted = !event.isAutoRepeat && root.field.pressEnter()
        Keys.onEnterPressed: event => event.accepted = !event.isAutoRepeat && root.field.pressEnter()
        onTextEdited: {
            const cursor = root.field.edit(text, cursorPosition)
            // When the field refuses a character its text does not change, and nothing would set the input back.
            text = Qt.binding(() => root.field.text)
            cursorPosition = cursor
        }

        Connections {
            target: root.field

            function onSelectAllRequested() {
                input.selectAll()
            }
        }
    }
}
