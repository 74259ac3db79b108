// Shows the question whether every adapter of the network is to be reset.
import QtQuick
import QtQuick.Layouts
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property NetworkFactoryDefaultConfirmationView view

    title: Texts.get("views.PLC.NetworkReset.title")
    centerContent: true
    bottomActionContent: BarCancelApply {
        applyPurpose: "Reset"
        applyEnabled: !root.view.waiting
    }

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 72
        Layout.preferredHeight: 72
        name: "plain_40x40/Reset"
        color: Theme.danger
    }

    Heading {
        text: Texts.get("views.PLC.NetworkReset.question")
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        text: Texts.get("views.PLC.NetworkReset.explanation")
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }

    BuggedFirmwareNotice {
        visible: root.view.isBuggedFirmware
    }
}
