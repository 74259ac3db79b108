// A message about something that failed, on a red ground. Further children stand to its right.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    default property alias actions: row.data
    property alias text: message.text

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight
    color: Theme.dangerTint
    radius: Theme.radius

    RowLayout {
        id: row
        x: 12
        width: root.width - x - 4
        spacing: Theme.grid

        Icon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "extra/Warning"
            color: Theme.danger
        }

        Label {
            id: message
            topPadding: 14
            bottomPadding: 14
            rightPadding: Theme.grid
            color: Theme.danger
            font: Theme.smallFont
            Accessible.role: Accessible.AlertMessage
        }
    }
}
