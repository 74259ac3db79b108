// Shows the settings of a gateway.
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property DomvariSettingsView view

    title: Texts.get("views.DomvariSettings.title")
    centerContent: !view.hasGateway

    Label {
        visible: !root.view.hasGateway
        text: Texts.get("views.DomvariCarousel.noSuchGateway")
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        visible: root.view.hasGateway
        enabled: !root.view.waiting
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.margin

            DeviceImage {
                objectName: "gatewayPicture"
                Layout.preferredWidth: 8 * Theme.grid
                Layout.preferredHeight: 10 * Theme.grid
                image: "gateway"
                lit: root.view.statusLEDsOn.selected
            }

            ColumnLayout {
                spacing: 2

                Label {
                    text: root.view.name
                    font: Theme.titleFont
                }

                Hint {
                    text: Texts.get("views.DomvariItem.id", [root.view.gatewayId])
                }

                Hint {
                    text: Texts.get(root.view.isOwner ? "views.DomvariSettings.owner" : "views.DomvariSettings.user")
                }
            }
        }

        Card {
            spacing: 0

            ToggleSwitchWithLabelLayout {
                objectName: "externalAccessFlag"
                field: root.view.externalAccessFlag
                label: Texts.get("views.DomvariSettings.externalAccess")
            }

            Hint {
                text: Texts.get("views.DomvariSettings.externalAccess.hint")
            }

            Divider {
                paddingTop: Theme.margin
                paddingBottom: Theme.grid
            }

            ToggleSwitchWithLabelLayout {
                objectName: "statusLEDs"
                field: root.view.statusLEDsOn
                label: Texts.get("views.DomvariSettings.statusLEDs")
            }

            Hint {
                // Why the gateway's own settings are not offered, when they are not.
                text: Texts.get(root.view.statusLEDsOn.enabled ? "views.DomvariSettings.statusLEDs.hint" : root.view.isContested ? "views.DomvariSettings.contested" : "views.DomvariSettings.localOnly")
            }
        }

        DHCPSettingsViewLayout {
            block: root.view.dhcpSettingsView
            unavailableText: root.view.dhcpNote
        }

        FlatButtonSkin {
            objectName: "usersButton"
            Layout.fillWidth: true
            visible: root.view.canInvite
            styleName: "Outline"
            iconName: "extra/Invite"
            text: Texts.get("views.DomvariSettings.users")
            onClicked: root.view.inviteUsers()
        }
    }

    bottomActionContent: BarCancelApply {
        cancelEnabled: !root.view.waiting
        applyEnabled: root.view.hasGateway && !root.view.waiting
    }
}
