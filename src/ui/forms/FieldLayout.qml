// What all form fields show: a caption above the control that is its child, and the field's error under the control.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ColumnLayout {
    id: root

    // The control, given by the field's own layout.
    default property alias fieldContent: controlGroup.data
    property FormField formField
    // The item that takes the focus for the field.
    property Item control
    property string caption
    // The heading of the field's section, which comes into sight with it.
    property Item sectionHeading: null
    readonly property string shownError: formField.errorString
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
        objectName: "caption"
        visible: text !== ""
        text: root.caption + (root.formField.mandatory && root.caption ? " *" : "")
        font: Theme.captionFont
        color: Theme.muted
        opacity: enabled ? 1 : Theme.disabledOpacity
    }

    ColumnLayout {
        id: controlGroup
        Layout.fillWidth: true
        spacing: 0
    }

    Label {
        objectName: "errorText"
        visible: root.showsError
        text: root.shownError
        font: Theme.captionFont
        color: Theme.danger
        Accessible.role: Accessible.AlertMessage
    }
}
