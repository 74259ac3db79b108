// A horizontal slider with a tick for each whole unit of its range. Give it an `Accessible.name`.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamberu.Ui

T.Slider {
    id: root

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Math.max(20, implicitHandleHeight)
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    hoverEnabled: Device.isDesktop
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Faded as a whole, or its parts would shine through each other.
    layer.enabled: !enabled

    background: HSliderTrackSkin {
        objectName: "track"
        x: root.leftPadding
        y: Math.round((root.height - height) / 2)
        width: root.availableWidth
        height: implicitHeight
        range: root.to - root.from
        position: root.visualPosition
        thumbWidth: thumb.width
    }

    handle: HSliderThumbSkin {
        id: thumb
        objectName: "thumb"
        x: root.leftPadding + Math.floor(root.visualPosition * (root.availableWidth - width))
        y: Math.round((root.height - height) / 2)
        // The skin would take 100 by 100, which leaves a phone little track to slide on.
        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize
        down: root.pressed
        over: root.hovered && root.enabled
        focused: root.visualFocus
    }
}
