// The thumb of an HSliderSkin. All of it takes the finger; the drawing in its middle keeps its own size.
import QtQuick
import Tamberu.Ui

Item {
    id: root

    property bool down
    property bool over
    property bool focused

    implicitWidth: 100
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(Theme.brand, root.down ? 0.2 : root.over ? 0.09 : 0)
        border.color: Theme.brand
        border.width: root.focused ? 2 : 0
    }

    Icon {
        anchors.centerIn: parent
        name: "picture/SliderThumb"
    }
}
