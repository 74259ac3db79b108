// A bar with a Close button.
Bar {
    property alias closeEnabled: buttonClose.enabled
    readonly property alias buttonClose: buttonClose

    leftContent: ButtonClose {
        id: buttonClose
    }
}
