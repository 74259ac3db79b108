// Shows the adapter carousel.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Plc
import Tamberu.Tile
import Tamberu.Ui

BaseViewLayout {
    id: root

    required property PLCView view

    title: Texts.get("views.PLC.PLCView.title")
    familyIcon: "picture/icon_DashBoard_plc"

    bottomActionContent: Bar {
        leftContent: [
            FlatButtonSkin {
                objectName: "btn_start"
                iconName: "normal_40x40/Home"
                text: Texts.get("views.PLC.PLCView.btn_start")
                onClicked: root.view.goToStart()
            },
            FlatButtonSkin {
                objectName: "btn_refresh"
                iconName: "normal_40x40/Refresh"
                text: Texts.get("views.PLC.PLCView.btn_refresh")
                onClicked: root.view.refreshDevices()
            }
        ]
        centerContent: FlatButtonSkin {
            objectName: "btn_add"
            iconName: "normal_40x40/Add"
            text: Texts.get("views.PLC.PLCView.btn_add")
            onClicked: root.view.openAdd()
        }
        rightContent: [
            FlatButtonSkin {
                objectName: "btn_security"
                iconName: "normal_40x40/Encryption"
                text: Texts.get("views.PLC.PLCView.btn_security")
                onClicked: root.view.openSecurity()
            },
            FlatButtonSkin {
                objectName: "btn_config"
                iconName: "normal_40x40/Configuration"
                text: Texts.get("views.PLC.PLCView.btn_config")
                // Settings belong to the adapter on show; under the offline message none is.
                enabled: root.view.carousel.count > 0 && !root.view.offlineMessage.visible
                onClicked: root.view.handlerItemEdit()
            }
        ]
    }

    CarouselSkin {
        id: pages
        anchors.fill: parent
        carousel: root.view.carousel

        itemRenderer: PLCRenderer {
            objectName: "page"
            horizontalPadding: pages.arrowRoom
            topPadding: Theme.margin
            bottomPadding: pages.dotRoom
            mbps: adapter.isLocal ? root.view.localRate : adapter.txRate
            onItemEdit: root.view.handlerItemEdit()
        }
    }

    // Between a refresh by hand and its first answer.
    BusyIndicator {
        anchors.centerIn: parent
        visible: root.view.carousel.count === 0 && !root.view.offlineMessage.visible
    }
}
