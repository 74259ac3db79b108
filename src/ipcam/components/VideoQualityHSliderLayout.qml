// Shows a VideoQualityHSlider, with the chosen size and quality in words.
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Ui

Card {
    id: root

    required property VideoQualityHSlider slider

    padding: 12
    spacing: 0

    Label {
        objectName: "qualityText"
        text: root.slider.text
        font: Theme.strongFont
        horizontalAlignment: Text.AlignHCenter
    }

    HSliderSkin {
        objectName: "sld_quality"
        to: root.slider.maximum
        value: root.slider.value
        Accessible.name: Texts.get("views.cam.CamSettingsView.quality")
        Accessible.description: root.slider.text
        onMoved: root.slider.move(Math.round(value))
    }

    RowLayout {
        Hint {
            text: Texts.get("views.cam.CamSettingsView.quality.faster")
        }

        Hint {
            text: Texts.get("views.cam.CamSettingsView.quality.sharper")
            horizontalAlignment: Text.AlignRight
        }
    }
}
