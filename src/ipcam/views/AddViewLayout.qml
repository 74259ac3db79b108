// Shows the form for a new camera, and the check of its first picture.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property AddCamView view
    readonly property bool checking: view.panel === AddCamView.Checking
    readonly property bool failed: view.panel === AddCamView.Error

    title: Texts.get("views.cam.AddView.title")
    scroller.visible: !checking && !failed

    bottomActionContent: BarCancelApply {
        applyEnabled: !root.checking
        applyPurpose: root.failed ? "Retry" : ""
        applyLabel: root.failed ? buttonApply.purposeLabel : Texts.get("views.cam.AddView.apply")
    }

    simpleContent: OnDemand {
        anchors.fill: parent
        active: root.checking || root.failed

        CamNotice {
            id: notice
            objectName: root.failed ? "lbl_timeOut" : "lbl_checkingData"
            lit: !root.failed
            text: root.failed ? Texts.get("views.cam.AddView.lbl_timeOut")
                              : Texts.get("views.cam.AddView.lbl_checkingData")

            BusyIndicator {
                Layout.alignment: notice.alignment
                visible: root.checking
            }
        }
    }

    // The form that follows an added camera by itself says so, or the user could take it for the first one again.
    Rectangle {
        objectName: "addedCamera"
        Layout.fillWidth: true
        visible: root.view.addedCamera !== ""
        implicitHeight: added.implicitHeight
        color: Theme.brandTint
        radius: Theme.radius

        RowLayout {
            id: added
            x: 12
            width: parent.width - 2 * x
            spacing: Theme.grid

            Icon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "normal_40x40/Apply"
                color: Theme.success
            }

            Label {
                topPadding: 14
                bottomPadding: 14
                font: Theme.smallFont
                text: Texts.get("views.cam.AddView.added", [root.view.addedCamera])
                Accessible.role: Accessible.AlertMessage
            }
        }
    }

    RowLayout {
        spacing: Theme.margin

        CamImage {
            objectName: "img_device"
            implicitWidth: 70
            implicitHeight: 91
        }

        Label {
            text: Texts.get("views.cam.AddView.text")
            lineHeight: 1.15
        }
    }

    FlatButtonSkin {
        objectName: "btn_scanDatamatrix"
        Layout.fillWidth: true
        visible: root.view.canScan
        styleName: "Outline"
        iconName: "selected_40x40/ScanBarCode"
        text: Texts.get("views.cam.AddView.scan")
        onClicked: root.view.scan()
    }

    TextInputLayout {
        objectName: "tin_macAddress"
        field: root.view.macAddress
        label: Texts.get("views.cam.AddView.lbl_id")
    }

    TextInputLayout {
        objectName: "tin_password"
        field: root.view.password
        label: Texts.get("views.cam.AddView.lbl_password")
    }
}
