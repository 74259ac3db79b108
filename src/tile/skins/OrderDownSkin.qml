// The button that moves a list item down.
import Tamberu.Ui

OrderButtonBase {
    drawing: "picture/MoveDown"
    text: Texts.get("components.order.down")
}
