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
        onClicked: root.bar.pick(index)
    }
}
