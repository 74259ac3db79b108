// Shows how fast one adapter reaches each of the others.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property DataRateView view
    readonly property bool hasRates: rows.count > 0 && !view.unanswered

    title: Texts.get("popups.plc.DataRates.title")
    bottomActionContent: BarClose {}

    RowLayout {
        spacing: 12

        Icon {
            name: "picture/qoruspeed3"
        }

        Label {
            text: Texts.get("popups.plc.DataRates.label", [root.view.adapter.caption])
            lineHeight: 1.15
        }
    }

    Card {
        visible: root.hasRates

        Column {
            Layout.fillWidth: true
            Layout.topMargin: -12
            Layout.bottomMargin: -12

            Repeater {
                id: rows
                model: root.view.devices

                DataRateRow {
                    width: root.formWidth - 2 * Theme.margin
                }
            }
        }
    }

    Hint {
        text: root.hasRates ? Texts.get("popups.plc.DataRates.hint") : Texts.get("views.PLC.PLCView.message.AdapterNotFound")
    }
}
