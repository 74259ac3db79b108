// The answers to a question: No sends cancelClicked(), Yes applyClicked().
import Tamberu.Ui

BarCancelApply {
    property string labelApply: Texts.get("components.BarNoYes.yes")

    cancelLabel: Texts.get("components.BarNoYes.no")
    applyLabel: labelApply
}
