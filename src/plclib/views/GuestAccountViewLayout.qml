// Shows an adapter's guest Wi-Fi and the switch that turns it on or off.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property GuestAccountView view

    title: Texts.get("views.PLC.GuestAccountView.title")
    // While the adapter takes the switch and restarts, a second Apply would only start the wait again.
    bottomActionContent: BarCancelApply {
        applyEnabled: !root.view.waiting
    }

    Label {
        text: Texts.get("views.PLC.GuestAccountView.label")
        lineHeight: 1.15
    }

    ToggleSwitchListItemRenderer {
        objectName: "guestSwitch"
        index: 0
        item: root.view
        leftPadding: Theme.margin
        font: Theme.bodyFont
        text: Texts.get("views.PLC.GuestAccountView.switch")
    }

    Card {
        spacing: 4

        Hint {
            text: Texts.get("views.PLC.GuestAccountView.ssid")
        }

        Label {
            objectName: "ssid"
            text: root.view.adapter.guestAccountSSID || "–"
            font: Theme.titleFont
        }

        Hint {
            topPadding: 12
            text: Texts.get("views.PLC.GuestAccountView.key")
        }

        Label {
            objectName: "key"
            text: root.view.adapter.guestAccountPassword || "–"
            font: Theme.titleFont
        }
    }

    Hint {
        text: Texts.get("views.PLC.GuestAccountView.hint")
    }
}
