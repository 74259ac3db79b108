// The button that moves a list item up.
import Tamberu.Ui

OrderButtonBase {
    drawing: "picture/MoveUp"
    text: Texts.get("components.order.up")
}
