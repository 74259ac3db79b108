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
        // One stop for the Tab key, at the choice made, and the arrow keys move the choice. Qt keeps a focused
        // button a stop until the focus leaves it.
        focusPolicy: checked || activeFocus ? Qt.TabFocus : Qt.NoFocus
        onClicked: root.bar.pick(index)
        Keys.onLeftPressed: root.pickByKey(index - 1)
        Keys.onRightPressed: root.pickByKey(index + 1)
    }
}
