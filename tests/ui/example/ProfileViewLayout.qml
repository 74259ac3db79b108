// A text, a list and a date field.
import QtQuick
import Tamberu.Ui
import Tamberu.Example

BaseStatesViewLayout {
    id: root

    required property ProfileView view

    TextInputLayout {
        objectName: "name"
        field: root.view.name
        label: "Name"
    }

    PickerFieldLayout {
        objectName: "answer"
        field: root.view.answer
        label: "Answer"
        prompt: "Choose"
    }

    PickerFieldLayout {
        objectName: "birthday"
        field: root.view.birthday
        label: "Birthday"
        prompt: "Choose"
    }
}
