// Shows a TUITextInput, and takes the focus back while the field refuses to let it go.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

TextInputLayout {
    id: root

    readonly property TUITextInput validatingField: field as TUITextInput

    input.onActiveFocusChanged: validatingField.focus = input.activeFocus

    // The focus cannot be moved in the middle of a move, so this waits for the window to have finished it.
    Connections {
        property bool hadFocus

        target: root.Window.window

        function onActiveFocusItemChanged() {
            const wasLeft = hadFocus && !root.input.activeFocus && root.visible && root.enabled && root.Window.active
            hadFocus = root.input.activeFocus
            if (wasLeft && !root.validatingField.mayLoseFocus())
                root.input.forceActiveFocus()
        }
    }
}
