// The window's content: the view stack that is shown.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tamberu.Ui
import Tamberu.App

FocusScope {
    id: root

    required property TamberuMobile application

    focus: true

    ZoomRoot {
        id: room
        overlay: T.Overlay.overlay

        // A stage serves one stack for life, so each stack gets a new one.
        Repeater {
            model: root.application.shownNavigator

            ViewStage {
                required property ViewNavigator modelData

                width: room.width
                // The on-screen keyboard must not cover the field that is being typed in.
                height: room.height - (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height / room.zoom : 0) // qmllint disable
                focus: true
                navigator: modelData
            }
        }
    }
}
