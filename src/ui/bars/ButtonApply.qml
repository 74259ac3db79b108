// The Apply button. Its screen hears of a tap as applyClicked(), wherever in the layout the button stands.
import Tamberu.Ui

FlatButtonSkin {
    id: root

    // Where a tap does more than apply, the button names it and takes its look: "Remove" and "Reset", which cannot
    // be undone, or "Retry".
    property string purpose
    readonly property string purposeLabel: purpose === "Remove" ? Texts.get("components.ButtonApply.remove")
        : purpose === "Reset" ? Texts.get("components.ButtonApply.reset")
        : purpose === "Retry" ? Texts.get("components.ButtonApply.retry")
        : Texts.get("components.ButtonApply.label")

    objectName: "buttonApply"
    styleName: purpose || "Apply"
    text: purposeLabel
    onClicked: Items.bubble(root, "applyClicked")
}
