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
    // An error of this field that another field shows instead, as the repeated password shows a mismatch.
    property string errorShownElsewhere
    // Another field's error that this one shows as its own.
    property string borrowedError
    readonly property string shownError: formField.errorString !== "" && formField.errorString !== errorShownElsewhere
                                         ? formField.errorString : borrowedError
    readonly property bool showsError: shownError !== ""

    function takeRequestedFocus() {
        if (formField.takeFocusRequest())
            control.forceActiveFocus(Qt.TabFocusReason)
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 6
    enabled: formField.enabled
    state: showsError ? "error" : "normal"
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
        text: root.shownError || root.caption + (root.formField.mandatory && root.caption ? " *" : "")
        font: Theme.captionFont
        color: root.showsError ? Theme.danger : Theme.muted
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.role: root.showsError ? Accessible.AlertMessage : Accessible.StaticText
    }
}
