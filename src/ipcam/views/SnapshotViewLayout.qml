// Shows a snapshot and what can be done with it.
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property SnapshotView view

    title: Texts.get("views.cam.Snapshot.title")
    bottomActionContent: BarClose {}

    simpleContent: GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        columns: root.landscape ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.margin

        Item {
            id: room
            Layout.fillWidth: true
            Layout.fillHeight: true

            ImageContainer {
                id: snapshot
                objectName: "snapshot"
                anchors.centerIn: parent
                availableWidth: room.width
                // The name takes the rest.
                availableHeight: room.height - 6 * Theme.grid
                source: root.view.jpeg
                label: root.view.device.name
                pictureRotation: root.view.device.rotation
            }

            PhotoFlash {
                id: flash
                parent: snapshot.pictureContainer
                anchors.fill: parent
            }
        }

        ListGroup {
            Layout.alignment: Qt.AlignCenter
            Layout.maximumWidth: root.landscape ? 300 : Theme.formWidth

            ListButtonSkin {
                objectName: "button_save"
                iconName: "normal_40x40/Save"
                nextIcon: ""
                text: Texts.get("views.cam.Snapshot.save")
                onClicked: root.view.save()
            }

            ListButtonSkin {
                objectName: "button_mail"
                iconName: "extra/Mail"
                nextIcon: ""
                text: Texts.get("views.cam.Snapshot.share")
                onClicked: root.view.share()
            }

            ListButtonSkin {
                objectName: "button_preview"
                iconName: "normal_40x40/SetAsPreview"
                nextIcon: ""
                text: Texts.get("views.cam.Snapshot.preview")
                onClicked: root.view.useAsPreview()
            }
        }
    }

    Connections {
        target: root.view

        function onSnapshotSaved(where: string) {
            flash.play(where)
        }
    }
}
