// Shows a ui::Carousel: one page at a time, between two arrows and above a row of dots.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    required property Carousel carousel
    // A page, which takes the list's roles as required properties. It is given the whole size of the carousel, so it
    // keeps `arrowRoom` free at its sides and `dotRoom` at its foot.
    property Component itemRenderer
    property int iconSize: StyleSheet.of("Carousel").iconSize
    property color iconColor: StyleSheet.of("Carousel").color

    // On a narrow page the arrows stand beside the dots, and the page has the whole width.
    property bool arrowsBesideDots: false

    readonly property int arrowRoom: arrowsBesideDots ? Theme.margin : Theme.touchSize + Theme.grid
    readonly property int dotRoom: arrowsBesideDots ? Theme.touchSize + 2 * Theme.grid : 5 * Theme.grid
    readonly property int firstShown: Math.floor(carousel.position)
    readonly property int lastShown: Math.ceil(carousel.position)
    readonly property bool takesKeys: Device.isDesktop && visible && enabled && carousel.count > 0
    // Where the focus was when the slide began: an arrow, or a place on the page (see turn()).
    property var carriedFocus

    // Pages out of sight are hidden: they cost a slide nothing, and the Tab key does not find them.
    function place(index: int, page: Item) {
        if (!page)
            return
        page.x = index * width
        page.width = width
        page.height = height
        page.visible = index >= firstShown && index <= lastShown
    }

    function placeAll() {
        for (let index = 0; index < pages.count; ++index)
            place(index, pages.itemAt(index))
    }

    // The pages and arrows come and go during a slide, and a hidden one would hand the focus on to some neighbour
    // outside the carousel. So while the user works by keys, the carousel holds the focus while it slides and gives
    // it to the same control of the page now shown, or to the arrow, where the other one is gone, that turns on.
    function turn(index: int, byKeys: bool) {
        const from = leftButton.activeFocus ? leftButton : rightButton.activeFocus ? rightButton
            : Items.focusPlaceIn(pages.itemAt(carousel.selectedIndex))
        carousel.scrollToIndex(index)
        if (from === undefined || !carousel.swipeAnimation || !byKeys)
            return
        carriedFocus = from
        forceActiveFocus(Qt.TabFocusReason)
    }

    function landFocus() {
        const from = carriedFocus
        carriedFocus = undefined
        // Unless the user has moved it in the meantime.
        if (from === undefined || !activeFocus)
            return
        const other = from === leftButton ? rightButton : from === rightButton ? leftButton : null
        if (other)
            (from.visible ? from : other).forceActiveFocus(Qt.TabFocusReason)
        else if (!Items.giveFocus(pages.itemAt(carousel.selectedIndex), from))
            nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: 10
    implicitHeight: 10
    clip: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTabList
    Accessible.name: Texts.get("components.Carousel.page", [carousel.selectedIndex + 1, carousel.count])

    onWidthChanged: placeAll()
    onHeightChanged: placeAll()
    onFirstShownChanged: placeAll()
    onLastShownChanged: placeAll()

    Connections {
        target: root.carousel
        function onItemsChanged() { root.placeAll() }
        function onSwipeAnimationChanged() {
            if (!root.carousel.swipeAnimation)
                root.landFocus()
        }
    }

    Item {
        objectName: "dataGroup"
        x: -Math.round(root.carousel.position * root.width)

        Repeater {
            id: pages
            model: root.carousel.dataProvider
            delegate: root.itemRenderer
            onItemAdded: (index, page) => root.place(index, page)
        }
    }

    CarouselDots {
        id: circles
        objectName: "circles"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.height - (root.dotRoom + height) / 2)
        maximumWidth: root.width - 2 * (root.arrowsBesideDots ? Theme.touchSize + Theme.grid : Theme.margin)
        count: root.carousel.count
        selectedIndex: root.carousel.selectedIndex
        size: root.iconSize
        color: root.iconColor
    }

    ArrowButton {
        id: leftButton
        objectName: "leftButton"
        x: Theme.grid / 2
        anchors.verticalCenter: root.arrowsBesideDots ? circles.verticalCenter : parent.verticalCenter
        visible: root.carousel.count > 1 && root.carousel.selectedIndex > 0
        direction: Qt.LeftArrow
        onClicked: root.turn(root.carousel.selectedIndex - 1, Items.isKeyboardInUse(this))
    }

    ArrowButton {
        id: rightButton
        objectName: "rightButton"
        x: root.width - width - Theme.grid / 2
        anchors.verticalCenter: root.arrowsBesideDots ? circles.verticalCenter : parent.verticalCenter
        visible: root.carousel.selectedIndex < root.carousel.count - 1
        direction: Qt.RightArrow
        onClicked: root.turn(root.carousel.selectedIndex + 1, Items.isKeyboardInUse(this))
    }

    // Takes the taps that follow a swipe, but lets another swipe take over.
    MouseArea {
        anchors.fill: parent
        visible: root.carousel.touchBlocked
    }

    SwipeHandler {
        // The swipe ends here: no handler around the carousel may take it away.
        grabPermissions: PointerHandler.CanTakeOverFromAnything | PointerHandler.ApprovesCancellation
        onSwiped: offset => root.carousel.swipe(offset)
    }

    // A vertical swipe turns no page, but is no tap either.
    DragHandler {
        target: null
        xAxis.enabled: false
        onActiveChanged: root.carousel.swipe(0)
    }

    WheelHandler {
        enabled: Device.isDesktop
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => event.angleDelta.y > 0 ? root.carousel.selectNextItem() : root.carousel.selectPreviousItem()
    }

    Shortcut {
        sequence: "Left"
        enabled: root.takesKeys
        onActivated: root.turn(root.carousel.selectedIndex - 1, true)
    }

    Shortcut {
        sequence: "Right"
        enabled: root.takesKeys
        onActivated: root.turn(root.carousel.selectedIndex + 1, true)
    }

    Shortcut {
        sequence: "Home"
        enabled: root.takesKeys
        onActivated: root.turn(0, true)
    }

    Shortcut {
        sequence: "End"
        enabled: root.takesKeys
        onActivated: root.turn(root.carousel.count - 1, true)
    }
}
