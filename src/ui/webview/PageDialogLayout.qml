// Shows a PageDialog over the page that asks: who asks, the page's message as plain text, and the answers.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ModalPopup {
    id: root

    required property PageDialog dialog
    readonly property bool isAlert: dialog.kind === PageDialog.Alert
    readonly property bool isLeave: dialog.kind === PageDialog.Leave

    visible: dialog.isOpen
    // Only one bar at a time: one that appears together with the panel would not be laid out.
    bottomActionContent: Loader {
        Layout.fillWidth: true
        sourceComponent: root.isAlert ? closeBar : root.isLeave ? leaveBar : answerBar
    }
    onCloseClicked: dialog.accept()
    onApplyClicked: dialog.accept()
    onCancelClicked: dialog.reject()

    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: root.dialog.reject()
    }

    Component {
        id: closeBar

        BarClose {}
    }

    Component {
        id: leaveBar

        BarNoYes {}
    }

    Component {
        id: answerBar

        BarCancelApply {
            applyLabel: Texts.get("webview.dialog.ok")
        }
    }

    Heading {
        text: root.isLeave ? Texts.get("webview.dialog.leave")
                           : root.dialog.host ? Texts.get("webview.dialog.from", [root.dialog.host])
                                              : Texts.get("webview.dialog.fromOwnPage")
    }

    Label {
        objectName: "pageMessage"
        // The engine passes no message of the page's own for leaving it.
        text: root.dialog.message || (root.isLeave ? Texts.get("webview.dialog.leaveText") : "")
        lineHeight: 1.15
    }

    TextInputLayout {
        objectName: "pageAnswer"
        visible: root.dialog.kind === PageDialog.Prompt
        field: root.dialog.answer
        // Also its accessible name.
        prompt: Texts.get("webview.dialog.answer")
    }
}
