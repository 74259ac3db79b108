// A bar with a Cancel and an Apply button.
Bar {
    property alias cancelEnabled: buttonCancel.enabled
    property alias applyEnabled: buttonApply.enabled
    property alias cancelLabel: buttonCancel.text
    property alias applyLabel: buttonApply.text
    // What the apply button does, where that is more than applying (see ButtonApply).
    property alias applyPurpose: buttonApply.purpose
    readonly property alias buttonCancel: buttonCancel
    readonly property alias buttonApply: buttonApply

    leftContent: ButtonCancel {
        id: buttonCancel
    }
    rightContent: ButtonApply {
        id: buttonApply
    }
}
