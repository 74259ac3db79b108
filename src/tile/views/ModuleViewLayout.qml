// The layout of a ModuleView: its list, which the offline overlay takes the place of.
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

ModuleViewSkin {
    id: root

    property alias itemRenderer: list.itemRenderer
    readonly property ModuleView moduleView: host as ModuleView

    function restoreScrollPosition() {
        list.view.forceLayout()
        list.view.contentX = list.view.originX + moduleView.hScrollPosition
        list.view.contentY = list.view.originY + moduleView.vScrollPosition
    }

    navigationContent: Icon {
        name: root.moduleView.titleImage
        color: Theme.inverse
    }

    Component.onCompleted: restoreScrollPosition()

    OrientableListLayout {
        id: list

        anchors.fill: parent
        list: root.moduleView.list
        visible: !root.moduleView.offlineMessage.visible
    }

    Connections {
        target: root.moduleView

        function onScrollPositionWritten() {
            root.restoreScrollPosition()
        }
    }

    Connections {
        target: list.view

        function onMovingChanged() {
            root.moduleView.handlerListTouchMove(list.view.contentX - list.view.originX, list.view.contentY - list.view.originY)
        }
    }
}
