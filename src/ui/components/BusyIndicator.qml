// A turning ring. It turns only while it can be seen, so hide it when there is nothing to wait for.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    property color color: Theme.brand

    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.get("components.BusyIndicator.name")

    Icon {
        anchors.fill: parent
        name: root.visible ? "extra/Busy" : ""
        color: root.color

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
