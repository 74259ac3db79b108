// Shows an adapter's firmware version, type and address.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property PLCFirmwareVersion view

    title: Texts.get("views.PLC.PLCFirmwareVersion.title")
    bottomActionContent: BarClose {}

    Heading {
        text: root.view.adapter.caption
    }

    Card {
        spacing: 0

        DataLabel {
            label: Texts.get("views.PLC.PLCFirmwareVersion.firmware")
            dataText: root.view.adapter.firmwareVersion
        }

        DataLabel {
            label: Texts.get("views.PLC.PLCFirmwareVersion.type")
            dataText: root.view.adapter.type
        }

        DataLabel {
            label: Texts.get("views.PLC.PLCFirmwareVersion.macAddress")
            dataText: root.view.adapter.macAddress
        }
    }
}
