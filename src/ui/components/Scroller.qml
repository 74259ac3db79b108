// Scrolls vertically, by touch, wheel and page keys, and keeps the item that has the focus in sight.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

Flickable {
    id: root

    readonly property Item focusedItem: Window.activeFocusItem

    function revealFocus() {
        if (Items.isInside(focusedItem, contentItem))
            Items.scrollIntoView(focusedItem)
    }

    function scrollBy(distance: real) {
        contentY = Math.max(0, Math.min(contentHeight - height, contentY + distance))
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    T.ScrollBar.vertical: ScrollBar {}

    onFocusedItemChanged: {
        // A button that moved away between press and release would not be clicked.
        const button = focusedItem as T.AbstractButton
        if (!button || button.focusReason !== Qt.MouseFocusReason)
            revealFocus()
    }
    // The soft keyboard takes its room from the window.
    onHeightChanged: revealFocus()

    Keys.onPressed: event => {
        const distance = { [Qt.Key_Up]: -Theme.rowHeight, [Qt.Key_Down]: Theme.rowHeight,
                           [Qt.Key_PageUp]: -0.9 * height, [Qt.Key_PageDown]: 0.9 * height }[event.key]
        event.accepted = distance !== undefined
        if (event.accepted)
            scrollBy(distance)
    }
}
