// The thin bar beside scrolling content: `T.ScrollBar.vertical: ScrollBar {}`. On a desktop it can be dragged.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: hovered || pressed ? 2 : 3
    minimumSize: 0.08
    visible: size < 1
    hoverEnabled: Device.isDesktop
    interactive: Device.isDesktop

    contentItem: Rectangle {
        radius: 3
        color: root.pressed ? Theme.muted : Theme.outline
    }
}
