// Shows the field for a new adapter's security ID.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property AdapterAddView view

    title: Texts.get("views.PLC.AddView.title")
    bottomActionContent: BarCancelApply {
        applyLabel: Texts.get("views.PLC.AddView.apply")
        applyEnabled: root.view.tin.isValid
    }

    Label {
        text: Texts.get("views.PLC.AddView.label")
        lineHeight: 1.15
    }

    TUITextInputLayout {
        objectName: "tin"
        field: root.view.tin
        label: Texts.get("views.PLC.AddView.securityId")
    }

    Hint {
        text: Texts.get("views.PLC.AddView.hint")
    }
}
