// The answers to a question: No sends cancelClicked(), Yes applyClicked(). A question about what cannot be undone
// is answered with Cancel and the action's name instead.
import Tamberu.Ui

BarCancelApply {
    property string labelApply: applyPurpose === "" ? Texts.get("components.BarNoYes.yes") : buttonApply.purposeLabel

    cancelLabel: applyPurpose === "" ? Texts.get("components.BarNoYes.no") : Texts.get("components.ButtonCancel.label")
    applyLabel: labelApply
}
