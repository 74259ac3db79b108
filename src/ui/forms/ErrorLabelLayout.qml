// Shows a ui::ErrorLabel, and scrolls to it when a message appears.
import QtQuick
import Tamberu.Ui

ErrorBanner {
    id: root

    required property ErrorLabel field

    visible: field.hasError
    text: field.errorString

    Connections {
        target: root.field

        function onErrorStringChanged() {
            if (root.field.hasError)
                Items.scrollIntoView(root)
        }
    }
}
