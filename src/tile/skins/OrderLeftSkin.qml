// The button that moves a list item to the left.
import Tamberu.Ui

OrderButtonBase {
    drawing: "picture/MoveLeft"
    text: Texts.get("components.order.left")
}
