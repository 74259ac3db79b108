// The button that moves a list item to the right.
import Tamberu.Ui

OrderButtonBase {
    drawing: "picture/MoveRight"
    text: Texts.get("components.order.right")
}
