import QtQuick
import QtQuick.Layouts
import Tamberu.Ui
import Tamberu.Tile

HomeViewSkin {
    id: root

    required property HomeView view
    readonly property bool deleting: view.tileManager.isInDeleteState

    title: deleting ? Texts.get(Device.isDesktop ? "views.home.HomeView.deleteMode.title.desktop" : "views.home.HomeView.deleteMode.title") : view.title

    actionContent: MenuListButtonSkin {
        objectName: "menuButton"
        visible: !root.deleting
        notice: root.view.menu.notice
        onClicked: root.view.menu.clickButtonHandler(root.view)
    }

    bottomActionContent: [
        Bar {
            visible: !root.deleting
            leftContent: FlatButtonSkin {
                objectName: "btn_rescan"
                iconName: "normal_40x40/Refresh"
                text: Texts.get("views.home.HomeView.btn_rescan.label")
                onClicked: root.view.tileManager.rescanTiles()
            }
            rightContent: FlatButtonSkin {
                objectName: "btn_add"
                iconName: "normal_40x40/Add"
                text: Texts.get("views.home.HomeView.btn_add.label")
                onClicked: root.view.add()
            }
        },
        OnDemand {
            Layout.fillWidth: true
            active: root.deleting

            // Apply removes the tiles that were tapped away, so it bears that name, and Enter does not press it.
            BarCancelApply {
                applyPurpose: "Remove"
            }
        }
    ]

    MaxTileLayout {
        objectName: "grp_tileContainer"
        anchors.fill: parent

        Repeater {
            id: tiles

            model: root.view.tileManager.buttons

            TileObjectSkin {
                required property FXGIconButton modelData

                host: modelData
            }
        }
    }

    Label {
        objectName: "lbl_empty"
        anchors.centerIn: parent
        width: Math.min(360, parent.width - 4 * Theme.margin)
        visible: tiles.count === 0
        text: Texts.get("views.home.HomeView.empty")
        color: Theme.inverse
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }
}
