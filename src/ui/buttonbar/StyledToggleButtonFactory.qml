// Makes the buttons of a ui::StyledButtonBar, one for each item, for the RowLayout that it stands in.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Repeater {
    id: root

    required property StyledButtonBar bar
    property real gap

    model: bar.items

    // The Tab key's one stop: the choice made, or where none is, the first button that can be chosen.
    function isStop(index: int): bool {
        const chosen = bar.selectedIndex
        const shown = count
        if (chosen >= 0 && chosen < shown)
            return index === chosen
        for (let other = 0; other < index; ++other) {
            const button = itemAt(other)
            if (button && button.enabled)
                return false
        }
        return true
    }

    function pickByKey(index: int) {
        const button = itemAt(index)
        if (!button || !button.enabled)
            return
        button.forceActiveFocus(Qt.TabFocusReason)
        bar.pick(index)
    }

    FlatToggleButtonSkin {
        required property int index
        required property BarData modelData

        // Equal wishes give equal widths, whatever the labels.
        Layout.preferredWidth: 10 * Theme.grid
        Layout.fillWidth: true
        Layout.fillHeight: true
        objectName: modelData.styleName
        styleName: modelData.styleName
        text: modelData.label
        showLabel: root.bar.showLabels
        gap: root.gap
        isLast: index === root.count - 1
        // The bar decides what is selected: a second tap must not leave it without a choice.
        checkable: false
        checked: index === root.bar.selectedIndex
        // One stop for the Tab key, and the arrow keys move the choice. Qt keeps a focused button a stop until the
        // focus leaves it.
        focusPolicy: root.isStop(index) && enabled || activeFocus ? Qt.TabFocus : Qt.NoFocus
        onClicked: root.bar.pick(index)
        Keys.onLeftPressed: root.pickByKey(index - 1)
        Keys.onRightPressed: root.pickByKey(index + 1)
    }
}
