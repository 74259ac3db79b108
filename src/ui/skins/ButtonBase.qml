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
    // False for a button that shows only its icon: its accessible name is then its tool tip.
    property bool showsLabel: true

    function activate() {
        if (checkable)
            toggle()
        clicked()
    }

    // A key that is held clicks once, as a finger does.
    function clickByKey(event: var) {
        if (!event.isAutoRepeat)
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
