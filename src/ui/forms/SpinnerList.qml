// A wheel of numbers, turned by dragging, tapping, the mouse wheel or the arrow keys.
pragma ComponentBehavior: Bound
import QtQuick

ListView {
    id: root

    property int from: 1
    property int to
    property int value
    property int visibleRows: 5
    // Shown in place of the numbers, if set.
    property var labels: []

    // The user turned the wheel; it stays there only if `value` follows.
    signal picked(int value)

    function pick(number: int) {
        picked(Math.max(from, Math.min(to, number)))
    }

    function showValue() {
        if (!moving)
            currentIndex = value - from
    }

    implicitHeight: visibleRows * Theme.touchSize
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: false
    model: to - from + 1
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - Theme.touchSize) / 2
    preferredHighlightEnd: preferredHighlightBegin + Theme.touchSize
    highlightMoveDuration: Theme.quick
    Accessible.role: Accessible.SpinBox
    Accessible.description: labels[value - from] ?? value

    onValueChanged: showValue()
    onCountChanged: {
        showValue()
        positionViewAtIndex(currentIndex, ListView.SnapPosition)
    }
    onCurrentIndexChanged: {
        if (moving)
            pick(from + currentIndex)
    }
    onMovementEnded: showValue()

    Keys.onUpPressed: pick(value - 1)
    Keys.onDownPressed: pick(value + 1)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            pick(value + (event.key === Qt.Key_PageUp ? -10 : 10))
    }

    delegate: Label {
        id: row

        required property int index

        width: root.width
        height: Theme.touchSize
        text: root.labels[index] ?? root.from + index
        font: ListView.isCurrentItem ? Theme.strongFont : Theme.bodyFont
        color: ListView.isCurrentItem ? Theme.brand : Theme.muted
        opacity: Math.abs(index - root.currentIndex) > 1 ? 0.5 : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap

        MouseArea {
            anchors.fill: parent
            onClicked: root.pick(root.from + row.index)
            onWheel: wheel => {
                // A notch of a mouse wheel is 120. The finer steps of a touch pad scroll as usual.
                wheel.accepted = wheel.angleDelta.y % 120 === 0
                if (wheel.accepted)
                    root.pick(root.value - wheel.angleDelta.y / 120)
            }
        }
    }

    Rectangle {
        parent: root
        z: -1
        y: root.preferredHighlightBegin
        width: root.width
        height: Theme.touchSize
        radius: Theme.radius
        color: Theme.brandTint
        border.color: Theme.brand
        border.width: root.activeFocus ? 2 : 0
    }
}
