// The Apply button. Its screen hears of a tap as applyClicked(), wherever in the layout the button stands.
import Tamberu.Ui

FlatButtonSkin {
    id: root

    objectName: "buttonApply"
    styleName: "Apply"
    text: Texts.get("components.ButtonApply.label")
    onClicked: Items.bubble(root, "applyClicked")
}
