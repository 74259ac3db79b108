import QtQuick
import Tamberu.Ui

BaseStatesViewLayout {
    component Library: Card {
        id: card

        required property string name
        required property string licence
        required property string purposeKey

        spacing: 4

        Label {
            text: card.name
            font: Theme.strongFont
        }
        Label {
            text: Texts.get(card.purposeKey)
            font: Theme.smallFont
        }
        Hint {
            text: card.licence
        }
    }

    spacing: Theme.grid
    bottomActionContent: BarClose {}

    Label {
        bottomPadding: Theme.grid
        text: Texts.get("views.home.LicensingView.introduction")
    }
    Library {
        name: "Qt 6"
        licence: "GNU Lesser General Public License 3.0"
        purposeKey: "views.home.LicensingView.qt"
    }
    Library {
        name: "Qt WebEngine, Chromium"
        licence: Texts.get("views.home.LicensingView.webEngine.licence")
        purposeKey: "views.home.LicensingView.webEngine"
    }
    Library {
        name: "OpenSSL"
        licence: "Apache License 2.0"
        purposeKey: "views.home.LicensingView.openSsl"
    }
    Library {
        name: "QtKeychain"
        licence: "BSD 3-Clause License"
        purposeKey: "views.home.LicensingView.keychain"
    }
    Library {
        name: "ZXing-cpp"
        licence: "Apache License 2.0"
        purposeKey: "views.home.LicensingView.zxing"
    }
    Library {
        name: "Inter"
        licence: "SIL Open Font License 1.1"
        purposeKey: "views.home.LicensingView.inter"
    }
}
