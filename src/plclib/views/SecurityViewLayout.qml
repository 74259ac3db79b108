// Shows the form for a new network password.
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property SecurityView view

    title: Texts.get("popups.plc.Security.title")
    bottomActionContent: BarCancelApply {
        applyEnabled: !root.view.waiting
    }

    BuggedFirmwareNotice {
        visible: root.view.isBuggedFirmware
    }

    Label {
        text: Texts.get("popups.plc.Security.label1")
        lineHeight: 1.15
    }

    TextInputLayout {
        objectName: "tin_userPassword"
        field: root.view.tin_userPassword
        label: Texts.get("popups.plc.Security.password")
    }

    Hint {
        text: Texts.get("popups.plc.Security.hint")
    }

    RedButton {
        objectName: "button_reset"
        Layout.topMargin: Theme.margin
        styleName: "ResetFactory"
        text: Texts.get("popups.plc.Security.reset")
        onClicked: root.view.openNetworkReset()
    }
}
