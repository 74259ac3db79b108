// Tells that a snapshot has been saved: a white flash, and a note that stays for a moment.
import QtQuick
import Tamberu.Ui

Item {
    function play(where: string) {
        label.text = where
        photoEffect.restart()
    }

    Rectangle {
        id: whiteScreen
        objectName: "whiteScreen"
        anchors.fill: parent
        color: Theme.surface
        opacity: 0
        visible: opacity > 0
    }

    Rectangle {
        id: note
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.margin)
        height: Theme.touchSize
        radius: height / 2
        color: Theme.deep
        opacity: 0
        visible: opacity > 0

        Label {
            id: label
            objectName: "snapshotSaved"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
            elide: Text.ElideMiddle
            color: Theme.inverse
            Accessible.role: Accessible.AlertMessage
        }
    }

    SequentialAnimation {
        id: photoEffect

        PropertyAction { target: note; property: "opacity"; value: 1 }
        NumberAnimation { target: whiteScreen; property: "opacity"; from: 1; to: 0; duration: 300 }
        PauseAnimation { duration: 1200 }
        NumberAnimation { target: note; property: "opacity"; to: 0; duration: 300 }
    }
}
