// One dot for each page, the selected one filled; none for a single page. Many dots shrink to fit `maximumWidth`.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui

Item {
    id: root

    property int count
    property int selectedIndex
    property int size: 5
    property color color: Theme.black
    property real maximumWidth

    readonly property real pitch: Math.max(0, Math.min(2 * size, maximumWidth / Math.max(count, 1)))
    readonly property int diameter: Math.min(size, Math.max(2, pitch - 1))

    implicitWidth: Math.round((count - 1) * pitch) + diameter
    implicitHeight: diameter

    Repeater {
        model: root.count > 1 ? root.count : 0

        Rectangle {
            required property int index
            readonly property bool filled: index === root.selectedIndex

            objectName: "dot"
            x: Math.round(index * root.pitch)
            width: root.diameter
            height: width
            radius: width / 2
            color: filled ? root.color : "transparent"
            border.color: root.color
        }
    }
}
