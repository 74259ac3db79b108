// One adapter and the rate at which it is reached.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

Column {
    id: root

    required property PLCData adapter
    required property int index

    Divider {
        width: root.width
        visible: root.index > 0
        paddingTop: 0
        paddingBottom: 0
        color: Theme.line
    }

    DataLabel {
        objectName: "dataRate"
        width: root.width
        label: root.adapter.caption
        dataText: DataRates.text(root.adapter.alien ? 0 : root.adapter.txRate)
        dataColor: Theme.rateLevels[DataRates.level(root.adapter.txRate)]
    }
}
