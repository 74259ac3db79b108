// The Close button. Its screen hears of a tap as closeClicked(), wherever in the layout the button stands.
import Tamberu.Ui

FlatButtonSkin {
    id: root

    objectName: "buttonClose"
    styleName: "Close"
    text: Texts.get("components.ButtonClose.label")
    onClicked: Items.bubble(root, "closeClicked")
}
