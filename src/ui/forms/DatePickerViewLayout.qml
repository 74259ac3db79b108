// The three wheels of the date screen, day and month in the order of the user's language.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property DatePickerView view
    // On a phone that lies on its side five rows do not fit.
    readonly property int visibleRows: height < 400 ? 3 : 5

    centerContent: true
    maximumFormWidth: 400
    bottomActionContent: BarCancelApply {}

    Card {
        padding: Theme.grid

        GridLayout {
            columnSpacing: Theme.grid

            SpinnerList {
                objectName: "day"
                Layout.row: 0
                Layout.column: root.view.monthFirst ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: 64
                visibleRows: root.visibleRows
                to: root.view.daysInMonth
                value: root.view.day
                Accessible.name: Texts.get("components.DatePicker.day")
                onPicked: day => root.view.select(root.view.year, root.view.month, day)
            }

            SpinnerList {
                objectName: "month"
                Layout.row: 0
                Layout.column: root.view.monthFirst ? 0 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: 128
                visibleRows: root.visibleRows
                to: labels.length
                labels: root.view.monthNames
                value: root.view.month
                Accessible.name: Texts.get("components.DatePicker.month")
                onPicked: month => root.view.select(root.view.year, month, root.view.day)
            }

            SpinnerList {
                objectName: "year"
                Layout.row: 0
                Layout.column: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 80
                visibleRows: root.visibleRows
                from: root.view.firstYear
                to: root.view.lastYear
                value: root.view.year
                Accessible.name: Texts.get("components.DatePicker.year")
                onPicked: year => root.view.select(year, root.view.month, root.view.day)
            }
        }
    }
}
