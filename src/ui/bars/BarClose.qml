// A bar with a Close button.
Bar {
    property alias closeEnabled: buttonClose.enabled
    readonly property alias buttonClose: buttonClose

    // Where closing is all there is to do, Enter does it.
    leftContent: ButtonClose {
        id: buttonClose
        isDefault: true
    }
}
