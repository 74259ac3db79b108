// Shows the camera carousel.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Tile
import Tamberu.Ui

BaseViewLayout {
    id: root

    required property CamView view
    readonly property bool empty: view.carousel.count === 0

    title: Texts.get("views.cam.CamView.title")
    backgroundColor: Theme.surface

    Keys.onReturnPressed: view.watch()
    Keys.onEnterPressed: view.watch()

    bottomActionContent: Bar {
        leftContent: [
            FlatButtonSkin {
                objectName: "btn_start"
                iconName: "normal_40x40/Home"
                text: Texts.get("views.cam.CamView.btn_start")
                onClicked: root.view.goHome()
            },
            FlatButtonSkin {
                objectName: "btn_add"
                iconName: "normal_40x40/Add"
                text: Texts.get("views.cam.CamView.btn_add")
                onClicked: root.view.add()
            }
        ]
        rightContent: [
            FlatButtonSkin {
                objectName: "btn_remove"
                styleName: "Danger"
                iconName: "normal_40x40/DeleteObject"
                text: Texts.get("views.cam.CamView.btn_remove")
                enabled: !root.empty
                onClicked: root.view.remove()
            },
            FlatButtonSkin {
                objectName: "btn_settings"
                iconName: "normal_40x40/Configuration"
                text: Texts.get("views.cam.CamView.btn_settings")
                enabled: root.view.configurable
                onClicked: root.view.configure()
            }
        ]
    }

    CarouselSkin {
        id: carousel
        anchors.fill: parent
        carousel: root.view.carousel
        // A phone held upright has its room above and below, and a preview needs the width.
        arrowsBesideDots: Device.isPhone && !root.landscape

        itemRenderer: CamRenderer {
            sideRoom: carousel.arrowRoom
            footRoom: carousel.dotRoom
            onItemView: root.view.watch()
        }
    }

    OnDemand {
        anchors.fill: parent
        active: root.empty && !root.view.waiting

        Item {
            EmptyState {
                objectName: "noCameras"
                anchors.centerIn: parent
                width: Math.min(400, parent.width - 4 * Theme.margin)
                iconName: "picture/icon_DashBoard_cam"
                heading: Texts.get("views.cam.CamView.empty.title")
                text: Texts.get("views.cam.CamView.empty.text")

                FlatButtonSkin {
                    Layout.alignment: Qt.AlignHCenter
                    styleName: "Primary"
                    text: Texts.get("views.cam.CamView.empty.add")
                    onClicked: root.view.add()
                }
            }
        }
    }

    OnDemand {
        anchors.fill: parent
        active: root.view.waiting

        StatusOverlay {
            busy: true
            text: Texts.get("views.cam.CamView.waiting")
        }
    }
}
