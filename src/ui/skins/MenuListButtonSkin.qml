// The button that opens the menu, with a badge while a notice waits there.
import QtQuick
import Tamberu.Ui

FlatButtonSkin {
    id: root

    property bool notice

    styleName: "MenuList"
    Accessible.name: text || Texts.get("components.MenuListButton.name")

    Icon {
        objectName: "noticeIcon"
        parent: root.iconItem
        x: root.iconItem.width - 11
        y: -4
        width: 16
        height: 16
        visible: root.notice
        name: root.notice ? root.styles.noticeIcon : ""
    }
}
