// Shows the settings of an adapter, in two columns where the page is wide.
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property PLCSettings view
    readonly property PLCData adapter: view.adapter
    readonly property bool twoColumns: !Device.isPhone && width >= 600

    title: Texts.get("views.PLC.PLCSettings.title")
    maximumFormWidth: twoColumns ? 840 : Theme.formWidth
    bottomActionContent: BarCancelApply {
        applyEnabled: root.view.applyEnabled && !root.view.waiting
    }

    // In one column the picture and the type share the first row.
    GridLayout {
        enabled: !root.view.waiting
        columnSpacing: root.twoColumns ? 2 * Theme.margin : Theme.margin
        rowSpacing: Theme.margin

        DeviceImage {
            objectName: "plc_picture"
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: root.twoColumns ? 3 : 1
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
            Layout.preferredWidth: root.twoColumns ? 280 : 72
            Layout.preferredHeight: root.twoColumns ? 260 : 96
            deviceInfo: root.adapter.deviceInfo
            lit: !root.adapter.isSilent
        }

        ColumnLayout {
            objectName: "plc_type"
            Layout.row: 0
            Layout.column: 1
            Layout.fillHeight: false
            spacing: 4

            Label {
                text: root.adapter.type || Texts.get("views.PLC.PLCSettings.unknownType")
                font: Theme.titleFont
            }

            Hint {
                text: root.adapter.macAddress
            }
        }

        TextInputLayout {
            objectName: "tin_rename"
            Layout.row: 1
            Layout.column: root.twoColumns ? 1 : 0
            Layout.columnSpan: root.twoColumns ? 1 : 2
            field: root.view.tin_rename
            label: Texts.get("views.PLC.PLCSettings.name")
        }

        ColumnLayout {
            Layout.row: 2
            Layout.column: root.twoColumns ? 1 : 0
            Layout.columnSpan: root.twoColumns ? 1 : 2
            Layout.rowSpan: root.twoColumns ? 2 : 1
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.grid
            spacing: Theme.margin

            ListGroup {
                objectName: "plc_others"

                ListButtonSkin {
                    objectName: "dataRateButton"
                    iconName: "plain_40x40/DataRate"
                    text: Texts.get("popups.plc.DataRates.title")
                    onClicked: root.view.openDataRates()
                }

                ListButtonSkin {
                    objectName: "guestButton"
                    visible: root.view.showsGuestAccount
                    enabled: root.adapter.isGuestAccountCapable
                    iconName: "plain_40x40/GuestAccount"
                    text: Texts.get("views.PLC.GuestAccountView.title")
                    onClicked: root.view.openGuestAccount()
                }

                ListButtonSkin {
                    objectName: "firmwareButton"
                    iconName: "plain_40x40/FirmwareVersion"
                    text: Texts.get("views.PLC.PLCFirmwareVersion.title")
                    onClicked: root.view.openFirmwareVersion()
                }

                ListButtonSkin {
                    objectName: "webConfigButton"
                    visible: root.view.showsWebConfiguration
                    enabled: root.adapter.webConfigurationURL !== ""
                    iconName: "plain_40x40/WebConfiguration"
                    text: Texts.get("views.PLC.PLCSettings.webConfiguration")
                    onClicked: root.view.openWebConfiguration()
                }
            }

            Hint {
                objectName: "silenceNote"
                visible: text !== ""
                text: root.view.silenceNote
            }
        }

        ColumnLayout {
            objectName: "plc_actions"
            Layout.row: 3
            Layout.column: 0
            Layout.columnSpan: root.twoColumns ? 1 : 2
            Layout.maximumWidth: root.twoColumns ? 280 : Infinity
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.grid
            spacing: 12

            RedButton {
                objectName: "button_reset"
                visible: root.view.canReset
                styleName: "ResetFactory"
                text: Texts.get("views.PLC.PLCSettings.reset")
                onClicked: root.view.openReset()
            }

            RedButton {
                objectName: "button_remove"
                visible: root.view.canRemove
                styleName: "Delete"
                text: Texts.get("views.PLC.PLCSettings.remove")
                onClicked: root.view.openRemove()
            }
        }
    }
}
