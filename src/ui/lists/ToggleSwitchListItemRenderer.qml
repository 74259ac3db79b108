// A row with a wrapping `text` and a switch, which shows and sets `switchValue` of the row's item.
import QtQuick
import Tamberu.Ui

ListItemRenderer {
    id: root

    // Without a `switchValue` in it, the switch stays as it is.
    property var item: null

    readonly property var switchValue: item?.switchValue

    function showValue() {
        ts.checked = item?.switchValue ?? ts.checked
    }

    function storeValue() {
        if (item)
            item.switchValue = ts.checked
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(45, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 10
    rightPadding: ts.width + 15
    topPadding: styles.paddingTop
    bottomPadding: styles.paddingBottom
    // The switch speaks for the row.
    Accessible.ignored: true

    onSwitchValueChanged: showValue()
    onItemChanged: showValue()
    Component.onCompleted: showValue()
    onClicked: {
        ts.toggle()
        storeValue()
    }

    contentItem: Label {
        objectName: "labelDisplay"
        text: root.text
        font: root.font
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    ToggleSwitchSkin {
        id: ts
        objectName: "ts"
        x: root.width - width - 7
        anchors.verticalCenter: parent.verticalCenter
        opacity: 1 // A disabled row fades as a whole.
        Accessible.name: root.text
        onToggled: root.storeValue()
    }
}
