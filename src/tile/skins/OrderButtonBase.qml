// What the four move buttons share: one drawing, the same in every state.
import QtQuick
import Tamberu.Ui

ButtonBase {
    id: root

    property alias drawing: icon.name

    implicitWidth: Math.max(Theme.touchSize, icon.implicitWidth)
    implicitHeight: Math.max(Theme.touchSize, icon.implicitHeight)
    showsLabel: false

    Icon {
        id: icon

        anchors.centerIn: parent
    }

    FocusFrame {
        visible: root.visualFocus
    }
}
