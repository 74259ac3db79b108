// The choices of a list field, one row each.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property TextInputListSelector view

    // The key that opened the screen may still be held.
    function applyByKey(event: var) {
        if (!event.isAutoRepeat)
            view.applyClicked()
    }

    bottomActionContent: BarCancelApply {}

    simpleContent: Rectangle {
        x: Math.round((root.width - width) / 2)
        y: root.padding
        width: root.formWidth
        height: Math.min(list.count * Theme.rowHeight + 2 * list.anchors.margins, parent.height - 2 * y)
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line

        ListView {
            id: list
            objectName: "list"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            keyNavigationEnabled: false
            model: root.view.labels
            currentIndex: root.view.selectedIndex
            T.ScrollBar.vertical: ScrollBar {}

            Component.onCompleted: {
                forceActiveFocus()
                positionViewAtIndex(currentIndex, ListView.Center)
            }

            Keys.onUpPressed: root.view.moveSelection(-1)
            Keys.onDownPressed: root.view.moveSelection(1)
            Keys.onReturnPressed: event => root.applyByKey(event)
            Keys.onEnterPressed: event => root.applyByKey(event)
            Keys.onPressed: event => root.view.selectNextStartingWith(event.text)

            delegate: T.ItemDelegate {
                id: row

                required property int index
                required property string modelData

                width: ListView.view.width
                height: Theme.rowHeight
                horizontalPadding: 12
                hoverEnabled: Device.isDesktop
                text: modelData
                enabled: !root.view.isSeparator(index)
                highlighted: ListView.isCurrentItem
                Accessible.name: text
                Accessible.selected: highlighted
                onClicked: root.view.selectedIndex = index

                contentItem: RowLayout {
                    Label {
                        text: row.text
                        font: row.highlighted || !row.enabled ? Theme.strongFont : Theme.bodyFont
                        color: row.highlighted ? Theme.brand : row.enabled ? Theme.ink : Theme.muted
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }

                    Icon {
                        Layout.preferredWidth: Theme.iconSize
                        Layout.preferredHeight: Theme.iconSize
                        name: row.highlighted ? "plain_40x40/Apply" : ""
                    }
                }

                background: ButtonFace {
                    button: row
                    radius: Theme.radius - 3
                    color: row.highlighted ? Theme.brandTint : row.enabled ? "transparent" : Theme.page
                }
            }
        }
    }
}
