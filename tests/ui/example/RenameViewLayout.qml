// The form that renames a device.
import QtQuick
import Tamberu.Ui
import Tamberu.Example

BaseStatesViewLayout {
    id: root

    required property RenameView view

    title: "Rename"
    bottomActionContent: BarCancelApply {
        applyEnabled: !root.view.waiting
    }

    Hint {
        text: "The name is shown wherever the lamp is listed."
    }

    TextInputLayout {
        objectName: "name"
        field: root.view.name
        label: "Name"
    }

    ToggleSwitchWithLabelLayout {
        field: root.view.blink
        label: "Blink when done"
    }
}
