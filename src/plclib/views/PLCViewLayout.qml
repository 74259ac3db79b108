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

        // Each refresh empties the list and fills it anew, often in two answers, so the pages are deleted and the
        // arrows hidden meanwhile, which would hand the focus to a button of the bar. While the user works by keys,
        // the carousel holds the focus until the control where it was is there again. Where it does not come back,
        // the shown page takes it, and the control that the user wanted still does once it comes.
        property var wantedFocus
        property Item focusLanding

        function holdFocusForNewPages() {
            const place = Items.focusPlaceIn(pages)
            if (place === undefined || !Items.isKeyboardInUse(pages))
                return
            if (wantedFocus === undefined || Window.activeFocusItem !== focusLanding)
                wantedFocus = place
            focusLanding = pages
            forceActiveFocus(Qt.TabFocusReason)
        }

        function landFocusOnNewPages() {
            if (wantedFocus === undefined || !activeFocus || carousel.count === 0)
                return
            if (Items.giveFocus(pages, wantedFocus)) {
                wantedFocus = undefined
                return
            }
            focusLanding = nextItemInFocusChain(true)
            focusLanding.forceActiveFocus(Qt.TabFocusReason)
        }

        anchors.fill: parent
        carousel: root.view.carousel

        Connections {
            target: pages.carousel.dataProvider
            function onModelAboutToBeReset() { pages.holdFocusForNewPages() }
        }

        Connections {
            target: pages.carousel
            // Once the views have made the pages, each placed as it came, so that the Tab key reaches the shown one alone.
            function onItemsChanged() { pages.landFocusOnNewPages() }
        }

        Connections {
            target: pages.Window.window
            enabled: pages.wantedFocus !== undefined
            // The user has taken the focus to another control. The search message, which disables the pages, leaves it
            // on the screen itself until they are enabled again.
            function onActiveFocusItemChanged() {
                const focused = pages.Window.activeFocusItem
                if (focused && focused !== pages.focusLanding && !Items.isInside(pages, focused))
                    pages.wantedFocus = undefined
            }
        }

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
