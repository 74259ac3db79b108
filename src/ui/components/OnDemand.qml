// Makes its one child only while `active`. Unlike a Loader it works under `pragma ComponentBehavior: Bound`.
import QtQuick

Item {
    id: root

    default property Component content
    property bool active
    property Item item

    implicitWidth: item?.implicitWidth ?? 0
    implicitHeight: item?.implicitHeight ?? 0

    Repeater {
        model: root.active ? 1 : 0
        delegate: root.content
        onItemAdded: (index, added) => {
            added.anchors.fill = root
            root.item = added
        }
        onItemRemoved: root.item = null
    }
}
