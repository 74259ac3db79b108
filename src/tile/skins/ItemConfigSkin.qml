// The small button that opens an item's configuration. Its text is only its accessible name.
import QtQuick
import Tamberu.Ui

ButtonBase {
    id: root

    showsLabel: false

    background: ButtonFace {
        button: root
        color: Theme.brandTint
    }

    Icon {
        objectName: "drawing"
        anchors.centerIn: parent
        name: !root.enabled ? "" : root.down ? "picture/IcoConfigDown" : "picture/IcoConfig"
    }
}
