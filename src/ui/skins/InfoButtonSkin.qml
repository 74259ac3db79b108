// A button that shows nothing but the information sign; its text is only its accessible name.
import QtQuick
import Tamberu.Ui

ButtonBase {
    id: root

    showsLabel: false
    Accessible.name: text || Texts.get("components.InfoButton.name")

    background: ButtonFace {
        button: root

        Icon {
            anchors.centerIn: parent
            name: root.down ? "picture/IcoAboutDown" : "picture/IcoAbout"
        }
    }
}
