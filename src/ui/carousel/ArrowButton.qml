// A round button that leads to the page before or after.
import QtQuick
import Tamberu.Ui

ButtonBase {
    id: root

    // Qt.LeftArrow, Qt.RightArrow, Qt.UpArrow or Qt.DownArrow.
    property int direction: Qt.RightArrow

    readonly property bool backwards: direction === Qt.LeftArrow || direction === Qt.UpArrow
    readonly property bool upright: direction === Qt.UpArrow || direction === Qt.DownArrow

    padding: 2
    showsLabel: false
    text: backwards ? Texts.get("components.Carousel.previous") : Texts.get("components.Carousel.next")

    contentItem: Icon {
        name: "picture/CarouselArrow"
        rotation: (root.backwards ? 180 : 0) + (root.upright ? 90 : 0)
    }

    background: ButtonFace {
        button: root
        radius: width / 2
    }
}
