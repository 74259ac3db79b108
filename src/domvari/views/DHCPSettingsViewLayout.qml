// Shows the IPv4 block of the gateway settings.
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

Card {
    id: root

    required property DHCPSettingsView block
    /// Says why the settings are not offered.
    required property string unavailableText

    spacing: 10

    Label {
        text: Texts.get("views.DHCPSettingsView.title")
        font: Theme.strongFont
        Accessible.role: Accessible.Heading
    }

    Hint {
        visible: !root.block.enableInput
        text: root.unavailableText
    }

    ColumnLayout {
        visible: root.block.enableInput
        spacing: root.spacing

        ToggleSwitchWithLabelLayout {
            objectName: "dhcp"
            field: root.block.dhcp
            label: Texts.get("views.DHCPSettingsView.dhcp")
        }

        TextInputLayout {
            objectName: "tin_ip"
            field: root.block.tin_ip
            label: Texts.get("views.DHCPSettingsView.ipAddress")
        }

        TextInputLayout {
            objectName: "tin_networkmask"
            field: root.block.tin_networkmask
            label: Texts.get("views.DHCPSettingsView.networkMask")
        }

        TextInputLayout {
            objectName: "tin_default_gateway"
            field: root.block.tin_default_gateway
            label: Texts.get("views.DHCPSettingsView.defaultGateway")
        }

        TextInputLayout {
            objectName: "tin_nameServer"
            field: root.block.tin_nameServer
            label: Texts.get("views.DHCPSettingsView.nameServer")
        }
    }
}
