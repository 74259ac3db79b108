// Shows the settings of a camera, in two columns where the page is wide.
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property CamSettingsView view
    readonly property CamSettingsForm form: view.form
    readonly property bool twoColumns: !Device.isPhone && width >= 720

    // These two stand in the left column where there is one.
    component PictureChoices: ColumnLayout {
        id: choices

        required property CamSettingsForm form

        spacing: Theme.margin

        Captioned {
            caption: Texts.get("views.cam.CamSettingsView.orientation")

            StyledButtonBarLayout {
                objectName: "orientationBar"
                bar: choices.form.orientationBar
            }
        }

        Captioned {
            caption: Texts.get("views.cam.CamSettingsView.ir")

            StyledButtonBarLayout {
                objectName: "irBar"
                bar: choices.form.irBar
            }
        }
    }

    component ResetButton: RedButton {
        objectName: "btn_reset"
        styleName: "ResetFactory"
        text: Texts.get("views.cam.CamSettingsView.reset")
    }

    title: Texts.get("views.cam.CamSettingsView.title")
    maximumFormWidth: twoColumns ? 880 : Theme.formWidth
    bottomActionContent: BarCancelApply {
        // Until the camera has told its settings there is nothing to apply.
        applyEnabled: !root.view.waiting
    }

    // Not a RowLayout: in Qt 6.4 that leaves its rows misplaced when a column appears in the middle of a resize.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(root.twoColumns ? leftColumn.implicitHeight : 0, mainColumn.implicitHeight)

        // The form first, for the Tab key: its name field stands at the top. The picture and its choices follow.
        ColumnLayout {
            id: mainColumn
            x: root.formWidth - width
            width: root.twoColumns ? leftColumn.width : root.formWidth
            spacing: Theme.margin

            TextInputLayout {
                objectName: "tin_name"
                field: root.form.name
                label: Texts.get("views.cam.CamSettingsView.name")
            }

            Captioned {
                caption: Texts.get("views.cam.CamSettingsView.quality")

                VideoQualityHSliderLayout {
                    slider: root.form.quality
                }
            }

            TextInputLayout {
                objectName: "tin_userPassword"
                field: root.form.password
                label: Texts.get("views.cam.CamSettingsView.lbl_password")
                prompt: Texts.get("views.cam.CamSettingsView.password.prompt")
            }

            PictureChoices {
                visible: !root.twoColumns
                form: root.form
            }

            Card {
                padding: 12
                spacing: 0

                ToggleSwitchWithLabelLayout {
                    objectName: "outdoor"
                    field: root.form.outdoor
                    label: Texts.get("views.cam.CamSettingsView.outdoor")
                }

                ToggleSwitchWithLabelLayout {
                    objectName: "improveContrast"
                    field: root.form.improveContrast
                    label: Texts.get("views.cam.CamSettingsView.improveContrast")
                }

                ToggleSwitchWithLabelLayout {
                    objectName: "led"
                    field: root.form.led
                    label: Texts.get("views.cam.CamSettingsView.led")
                }

                DataLabel {
                    objectName: "cam_id"
                    label: Texts.get("views.cam.AddView.lbl_id")
                    // The camera's id as its label prints it: the MAC's twelve digits without separators.
                    dataText: root.view.device.macAddress
                }
            }

            Hint {
                objectName: "needReboot"
                visible: root.form.needReboot
                text: Texts.get("views.cam.CamSettingsView.needReboot")
            }

            ResetButton {
                visible: !root.twoColumns
                onClicked: root.view.askToReset()
            }
        }

        ColumnLayout {
            id: leftColumn
            width: Math.round(root.formWidth / 2) - Theme.margin
            visible: root.twoColumns
            spacing: Theme.margin

            Item {
                objectName: "cam_picture"
                Layout.fillWidth: true
                implicitHeight: 200

                Picture {
                    readonly property bool turned: rotation % 180 === 90

                    anchors.centerIn: parent
                    width: turned ? parent.height : parent.width
                    height: turned ? parent.width : parent.height
                    rotation: root.form.orientationBar.selectedValue
                    radius: Theme.radius
                    source: root.twoColumns ? root.view.device.picture : null
                }

                CamImage {
                    anchors.centerIn: parent
                    visible: !root.view.device.hasPicture
                }
            }

            PictureChoices {
                form: root.form
            }

            ResetButton {
                onClicked: root.view.askToReset()
            }
        }
    }
}
