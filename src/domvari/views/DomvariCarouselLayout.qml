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
        "CONN_WIFI": { "icon": "extra/WiFi", "text": "views.DomvariCarousel.connection.wifi", "short": "views.DomvariCarousel.connection.wifi.short" },
        "CONN_MOBILE": { "icon": "normal_40x40/DataRate", "text": "views.DomvariCarousel.connection.mobile", "short": "views.DomvariCarousel.connection.mobile.short" },
        "CONN_OFF": { "icon": "extra/Offline", "text": "views.DomvariCarousel.connection.off", "short": "views.DomvariCarousel.connection.off.short" }
    })
    readonly property var connection: connections[view.shownConnection]

    title: Texts.get("views.home.HomeView.btn_domvari.label")
    backgroundColor: Theme.surface
    centerContent: true

    actionContent: Item {
        // The label keeps the title's distance from the edge.
        implicitWidth: Math.max(Theme.touchSize, connectionShown.visible ? connectionShown.implicitWidth + Theme.grid : 0)
        implicitHeight: Theme.touchSize

        RowLayout {
            id: connectionShown
            objectName: "connection"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width > width + Theme.grid ? Math.round((parent.width - width) / 2) : 0
            spacing: 6
            visible: !Device.isDesktop && !root.view.refreshing && root.connection !== undefined
            Accessible.role: Accessible.Indicator
            Accessible.name: root.connection ? Texts.get(root.connection.text) : ""

            Icon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: root.connection?.icon ?? ""
                color: Theme.inverseMuted
            }

            Label {
                text: root.connection ? Texts.get(root.connection.short) : ""
                color: Theme.inverseMuted
                font: Theme.captionFont
                Accessible.ignored: true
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

    EmptyState {
        readonly property var texts: root.view.loadedDone
            ? ["views.DomvariCarousel.empty.title", "views.DomvariCarousel.empty.text"]
            // A connection to check only when the cloud did not answer; the title bar says whether there is one.
            : root.view.loadFailed ? ["views.DomvariCarousel.failed.title", root.view.loadUnanswered ? "views.DomvariCarousel.failed.text" : "views.DomvariCarousel.failed.later"]
            : ["views.DomvariCarousel.unloaded.title", "views.DomvariCarousel.unloaded.text"]

        objectName: "noGateways"
        visible: root.view.carousel.count === 0 && !root.view.waiting && root.view.infoText === ""
        // Under a banner on a phone on its side, the Refresh button stays above the bar.
        room: root.scroller.height - 2 * root.padding
        iconName: "picture/icoDomvariDashBoard"
        heading: Texts.get(texts[0])
        text: Texts.get(texts[1])

        FlatButtonSkin {
            objectName: "retryLoading"
            Layout.alignment: Qt.AlignHCenter
            visible: root.view.loadFailed
            enabled: !root.view.refreshing
            styleName: "Outline"
            iconName: "normal_40x40/Refresh"
            text: Texts.get("views.DomvariCarousel.refresh")
            onClicked: root.view.refresh()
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
