// A caption at the left and its value at the right.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Item {
    id: root

    property alias label: textLabel.text
    property alias dataText: dataLabel.text
    property alias dataColor: dataLabel.color

    Layout.fillWidth: true
    implicitWidth: textLabel.implicitWidth + Theme.margin + dataLabel.implicitWidth
    implicitHeight: Math.max(Theme.touchSize, textLabel.height + Theme.margin, dataLabel.height + Theme.margin)

    Label {
        id: textLabel
        objectName: "textLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - Theme.margin - dataLabel.width
    }

    Label {
        id: dataLabel
        objectName: "dataLabel"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // When both are long, each gets half of the row.
        width: Math.min(Math.ceil(implicitWidth),
                        Math.max(root.width / 2, root.width - Theme.margin - Math.ceil(textLabel.implicitWidth)))
        font: Theme.strongFont
        horizontalAlignment: Text.AlignRight
    }
}
