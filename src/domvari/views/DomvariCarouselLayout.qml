// Shows the gateway carousel.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property DomvariCarousel view

    readonly property var connections: ({
        "CONN_WIFI": { "icon": "extra/WiFi", "text": "views.DomvariCarousel.connection.wifi" },
        "CONN_MOBILE": { "icon": "normal_40x40/DataRate", "text": "views.DomvariCarousel.connection.mobile" },
        "CONN_OFF": { "icon": "extra/Offline", "text": "views.DomvariCarousel.connection.off" }
    })
    readonly property var connection: connections[view.connectionType2]

    title: Texts.get("views.home.HomeView.btn_domvari.label")
    backgroundColor: Theme.surface
    centerContent: true

    actionContent: Item {
        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize

        Item {
            anchors.fill: parent
            visible: !Device.isDesktop && !root.view.refreshing
            Accessible.role: Accessible.Indicator
            Accessible.name: root.connection ? Texts.get(root.connection.text) : ""

            Icon {
                anchors.centerIn: parent
                width: Theme.iconSize
                height: Theme.iconSize
                name: root.connection?.icon ?? ""
                color: Theme.inverseMuted
            }
        }

        // Not over the cards, which can still be opened while the cloud takes its time.
        BusyIndicator {
            objectName: "refreshing"
            anchors.centerIn: parent
            width: Theme.iconSize
            height: Theme.iconSize
            visible: root.view.refreshing
            color: Theme.inverse
            Accessible.name: Texts.get("views.DomvariCarousel.loading")
        }
    }

    topActionContent: Rectangle {
        Layout.fillWidth: true
        implicitHeight: lanOnlyNote.height
        visible: root.view.lanOnly
        color: Theme.brandTint

        Label {
            id: lanOnlyNote
            width: parent.width
            padding: 10
            text: Texts.get("views.DomvariCarousel.lanOnly")
            font: Theme.smallFont
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ColumnLayout {
        objectName: "noGateways"
        visible: root.view.carousel.count === 0 && !root.view.waiting && root.view.infoText === ""
        spacing: Theme.grid

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 9 * Theme.grid
            Layout.preferredHeight: 9 * Theme.grid
            name: "picture/icoDomvariDashBoard"
            color: Theme.brand
        }

        Heading {
            text: Texts.get(root.view.loadedDone ? "views.DomvariCarousel.empty.title" : "views.DomvariCarousel.unloaded.title")
            horizontalAlignment: Text.AlignHCenter
        }

        Hint {
            text: Texts.get(root.view.loadedDone ? "views.DomvariCarousel.empty.text" : "views.DomvariCarousel.unloaded.text")
            horizontalAlignment: Text.AlignHCenter
        }

        FlatButtonSkin {
            objectName: "richTxt"
            Layout.alignment: Qt.AlignHCenter
            visible: root.view.loadedDone && root.view.invitationLink !== ""
            styleName: "Link"
            text: Texts.get("views.DomvariCarousel.empty.link")
            onClicked: root.view.openInvitation()
        }
    }

    simpleContent: CarouselSkin {
        id: pages
        objectName: "carousel"
        anchors.fill: parent
        visible: carousel.count > 0
        // The message about a missing connection stands in the middle of the page.
        opacity: root.view.infoText !== "" && !root.view.waiting ? 0.25 : 1
        carousel: root.view.carousel

        itemRenderer: DomvariCarouselItemRendererLayout {
            sideRoom: pages.arrowRoom
            footRoom: pages.dotRoom
        }
    }

    bottomActionContent: Bar {
        leftContent: FlatButtonSkin {
            objectName: "homeButton"
            iconName: "normal_40x40/Home"
            text: Texts.get("views.DomvariCarousel.home")
            onClicked: root.view.goHome()
        }
        centerContent: FlatButtonSkin {
            objectName: "refreshButton"
            enabled: !root.view.refreshing
            iconName: "normal_40x40/Refresh"
            text: Texts.get("views.DomvariCarousel.refresh")
            onClicked: root.view.refresh()
        }
        rightContent: FlatButtonSkin {
            objectName: "editButton"
            enabled: root.view.canEdit
            iconName: "normal_40x40/Configuration"
            text: Texts.get("views.DomvariCarousel.edit")
            onClicked: root.view.edit()
        }
    }
}
