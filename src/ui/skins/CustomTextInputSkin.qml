// A bare one-line text input. It never corrects words, and its prompt gives way as soon as it has the focus.
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui

T.TextField {
    id: root

    property bool hasError
    // Use this for inputMethodHints.
    property int keyboardHints

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: keyboardHints | Qt.ImhNoPredictiveText
    passwordCharacter: "•"
    selectByMouse: Device.isDesktop
    hoverEnabled: Device.isDesktop
    font: Theme.bodyFont
    color: Theme.ink
    selectionColor: Theme.brand
    selectedTextColor: Theme.inverse
    placeholderTextColor: Theme.prompt
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: FieldFace {
        focused: root.activeFocus
        hovered: root.hovered && root.enabled
        hasError: root.hasError
    }

    Label {
        objectName: "promptDisplay"
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length === 0 && !root.activeFocus
        text: root.placeholderText
        color: root.placeholderTextColor
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
