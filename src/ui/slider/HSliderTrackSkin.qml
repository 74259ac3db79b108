// The track of an HSliderSkin: a groove, filled up to the thumb, above its ticks.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui

Item {
    id: root

    property real range
    // Of the thumb, from 0 to 1.
    property real position
    property real thumbWidth

    // The centre of the thumb reaches neither end.
    readonly property int inset: Math.floor(thumbWidth / 2)
    readonly property real tickSpacing: range > 0 ? (width - thumbWidth) / range : 0

    implicitHeight: 30

    Rectangle {
        x: root.inset - radius
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * x
        height: 6
        radius: height / 2
        color: Theme.line

        Rectangle {
            width: parent.height + root.position * (parent.width - parent.height)
            height: parent.height
            radius: parent.radius
            color: Theme.brand
        }
    }

    Item {
        objectName: "ticksGroup"
        anchors.fill: parent
        anchors.leftMargin: root.inset
        anchors.rightMargin: root.inset

        Repeater {
            model: Math.max(0, Math.floor(root.range) + 1)

            Tick {
                required property int index

                x: Math.floor(index * root.tickSpacing)
            }
        }
    }
}
