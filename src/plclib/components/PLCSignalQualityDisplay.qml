// A data rate as three bars in the colour of its quality, and in words.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

Rectangle {
    id: root

    property int mbps: 50
    property bool labelVisible: true
    readonly property int value: DataRates.level(mbps)
    readonly property color barsColor: Theme.signalLevels[value]

    implicitWidth: row.implicitWidth + 40
    implicitHeight: 40
    radius: height / 2
    color: Theme.page

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Repeater {
            model: 3

            Rectangle {
                required property int index

                Layout.alignment: Qt.AlignBottom
                implicitWidth: 6
                implicitHeight: 8 + 6 * index
                radius: 2
                // The pure colours glare on a light ground, so they are shaded.
                color: index < root.value ? Qt.tint(root.barsColor, Qt.alpha(Theme.deep, root.value === 3 ? 0.4 : 0.1))
                                          : Qt.alpha(root.barsColor, 0.25)
            }
        }

        Label {
            Layout.leftMargin: Theme.grid
            visible: root.labelVisible
            text: DataRates.text(root.mbps)
            font: Theme.strongFont
        }
    }
}
