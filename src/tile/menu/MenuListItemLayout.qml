// The row of a MenuListItem.
import Tamberu.Ui
import Tamberu.Tile

ListButtonSkin {
    required property MenuListItem item

    objectName: item.objectName
    styleName: "MenuListItem"
    text: item.label
    iconName: item.icon
    nextIcon: item.leadsToScreen ? styles.nextIcon : ""
    enabled: item.enabled
    notice: item.notice
}
