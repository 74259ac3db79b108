// What all form fields show: a caption, which gives way to the field's error, above the control that is its child.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ColumnLayout {
    id: root

    property FormField formField
    // The item that takes the focus for the field.
    property Item control
    property string caption
    // The heading of the field's section, which comes into sight with it.
    property Item sectionHeading: null

    function takeRequestedFocus() {
        if (formField.takeFocusRequest())
            control.forceActiveFocus(Qt.TabFocusReason)
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 6
    enabled: formField.enabled
    state: formField.hasError ? "error" : "normal"
    states: [
        State { name: "normal" },
        State { name: "error" }
    ]

    Component.onCompleted: takeRequestedFocus()

    Connections {
        target: root.formField

        function onFocusRequested() {
            root.takeRequestedFocus()
        }

        function onRevealRequested() {
            Items.scrollIntoView(root, root.sectionHeading)
        }
    }

    Connections {
        target: root.control

        function onActiveFocusChanged() {
            if (root.control.activeFocus)
                root.formField.focusIn()
        }
    }

    Label {
        visible: text !== ""
        text: root.formField.errorString || root.caption + (root.formField.mandatory && root.caption ? " *" : "")
        font: Theme.captionFont
        color: root.formField.hasError ? Theme.danger : Theme.muted
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.role: root.formField.hasError ? Accessible.AlertMessage : Accessible.StaticText
    }
}
