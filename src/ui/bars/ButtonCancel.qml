// The Cancel button. Its screen hears of a tap as cancelClicked(), wherever in the layout the button stands.
import Tamberu.Ui

FlatButtonSkin {
    id: root

    objectName: "buttonCancel"
    styleName: "Cancel"
    text: Texts.get("components.ButtonCancel.label")
    onClicked: Items.bubble(root, "cancelClicked")
}
