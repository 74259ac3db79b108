// What all push buttons share: a style name, an accessible name, the return key, and a tool tip where only the icon
// shows.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

T.Button {
    id: root

    property string styleName
    readonly property var styles: StyleSheet.of(styleName)
    // Enter presses it where nothing that has the focus takes the key; the page looks for the first one shown.
    property bool isDefault: styles.isDefault
    // Removes or resets what cannot be brought back. A key that is pressed out of habit must not do that: Enter
    // leaves it alone, also while it has the focus, and only Space, a click or a tap presses it.
    readonly property bool isDestructive: styles.isDestructive
    // False for a button that shows only its icon: its accessible name is then its tool tip.
    property bool showsLabel: true

    function activate() {
        if (checkable)
            toggle()
        clicked()
    }

    // A key that is held clicks once, as a finger does. The key goes no further, to no other default button.
    function clickByKey(event: var) {
        if (!isDestructive && !event.isAutoRepeat)
            activate()
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: Device.isDesktop
    // A tap leaves the focus, and with it the soft keyboard, where it is.
    focusPolicy: Qt.TabFocus
    font: styles.font
    Accessible.name: text

    Keys.onReturnPressed: event => clickByKey(event)
    Keys.onEnterPressed: event => clickByKey(event)

    OnDemand {
        active: !root.showsLabel && (root.hovered || root.visualFocus) && root.Accessible.name !== ""

        // What OnDemand makes has to be an item; the tool tip is a pop-up.
        Item {
            ToolTipSkin {
                parent: root
                text: root.Accessible.name
                visible: true
            }
        }
    }

    // Qt leaves the focus with an item that is hidden, where the keys would still click it. On a page the focus then
    // goes on to a neighbour.
    onVisibleChanged: {
        if (!visible && activeFocus)
            focus = false
    }
}
