// Reports a horizontal swipe, by finger or mouse drag, over the item that it stands in.
import QtQuick

DragHandler {
    id: root

    // Shorter drags are slips of the finger.
    readonly property int minimumDistance: 48

    // -1 for a swipe towards the left, +1 for one towards the right.
    signal swiped(int offset)

    target: null
    yAxis.enabled: false

    onGrabChanged: (transition, point) => {
        const distance = point.scenePosition.x - point.scenePressPosition.x
        if (transition === PointerDevice.UngrabExclusive && Math.abs(distance) >= minimumDistance)
            swiped(Math.sign(distance))
    }
}
