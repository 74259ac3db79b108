// A bar with a Cancel and an Apply button.
Bar {
    property alias cancelEnabled: buttonCancel.enabled
    property alias applyEnabled: buttonApply.enabled
    property alias cancelLabel: buttonCancel.text
    property alias applyLabel: buttonApply.text
    readonly property alias buttonCancel: buttonCancel
    readonly property alias buttonApply: buttonApply

    leftContent: ButtonCancel {
        id: buttonCancel
    }
    rightContent: ButtonApply {
        id: buttonApply
    }
}
