// Shows a DisconnectRelayed.
import QtQuick
import Tamberu.Cam
import Tamberu.Tile
import Tamberu.Ui

PopupBaseLayout {
    id: root

    required property DisconnectRelayed prompt

    popup: prompt
    bottomActionContent: BarNoYes {}
    onApplyClicked: prompt.stay()
    onCancelClicked: prompt.leave()

    Heading {
        objectName: "relayPrompt"
        text: Texts.get("popups.cam.DisconnectRelayed.title")
    }

    Label {
        text: Texts.get("popups.cam.DisconnectRelayed.text")
        lineHeight: 1.15
    }
}
