// Shows a ui::OrientableList, with an arrow towards each side on which there are more items.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Item {
    id: root

    required property OrientableList list
    // A row, which takes its record as `required property <Type> modelData` and gives itself a size.
    property Component itemRenderer

    readonly property alias view: view
    readonly property int desktopWidth: 480

    Layout.fillWidth: true
    Layout.fillHeight: true

    Connections {
        target: root.list

        function onScrollRequested(index: int, duration: int) {
            scroll.stop()
            scroll.property = root.list.landscape ? "contentX" : "contentY"
            scroll.from = view[scroll.property]
            view[root.list.landscape ? "contentY" : "contentX"] = 0
            view.forceLayout()
            view.positionViewAtIndex(index, ListView.Beginning)
            if (duration > 0) {
                scroll.to = view[scroll.property]
                scroll.duration = duration
                scroll.start()
            }
        }
    }

    ListView {
        id: view
        objectName: "dataGroup"
        anchors.centerIn: parent
        width: Device.isDesktop ? Math.min(root.desktopWidth, root.width) : root.width
        height: root.height
        clip: true
        model: root.list.items
        delegate: root.itemRenderer
        orientation: root.list.landscape ? ListView.Horizontal : ListView.Vertical
        interactive: root.list.mobileScrolling
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        currentIndex: root.list.selectedIndex

        // Rows would keep their place along the old direction, so they are made anew.
        onOrientationChanged: {
            delegate = null
            delegate = Qt.binding(() => root.itemRenderer)
        }

        NumberAnimation {
            id: scroll
            target: view
            easing.type: Easing.InOutCubic
        }

        TapHandler {
            onTapped: point => {
                const place = view.contentItem.mapFromItem(null, point.scenePosition)
                const index = view.indexAt(place.x, place.y)
                if (index < 0)
                    return
                if (index === root.list.selectedIndex)
                    root.list.execute()
                root.list.selectedIndex = index
                root.list.itemClicked()
            }
        }
    }

    ArrowButton {
        objectName: "leftButton"
        x: root.list.landscape ? view.x : (root.width - width) / 2
        y: root.list.landscape ? (root.height - height) / 2 : 0
        visible: root.list.arrowLeftVisible
        direction: root.list.landscape ? Qt.LeftArrow : Qt.UpArrow
        onClicked: root.list.scrollLeft()
    }

    ArrowButton {
        objectName: "rightButton"
        x: root.list.landscape ? view.x + view.width - width : (root.width - width) / 2
        y: root.list.landscape ? (root.height - height) / 2 : root.height - height
        visible: root.list.arrowRightVisible
        direction: root.list.landscape ? Qt.RightArrow : Qt.DownArrow
        onClicked: root.list.scrollRight()
    }
}
