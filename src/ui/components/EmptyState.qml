// What stands where a list is empty or a search found nothing: a picture of what would be there, a few words, and
// what to do about it (the children, buttons mostly). Every empty state draws its picture in the one colour below.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ColumnLayout {
    id: root

    default property alias actions: words.data
    property alias iconName: picture.name
    property alias heading: heading.text
    property alias text: label.text
    // A wait in the picture's place.
    property bool busy
    // On a phone on its side the words and the buttons need the room.
    readonly property bool low: Window.height < 480
    // The height that it may take. Where the words and the buttons would not fit below the picture, the picture gives
    // way to them.
    property real room: Infinity

    spacing: low ? Theme.grid : Theme.margin

    BusyIndicator {
        objectName: "busyIndicator"
        Layout.alignment: Qt.AlignHCenter
        visible: root.busy
    }

    Icon {
        id: picture

        // Every drawing at one scale, so that all have the same weight of line.
        readonly property real drawingScale: root.low ? 1.2 : 1.6

        objectName: "emptyPicture"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: drawingScale * viewSize.width
        Layout.preferredHeight: drawingScale * viewSize.height
        visible: !root.busy && name !== "" && Layout.preferredHeight + root.spacing + words.implicitHeight <= root.room
        color: Theme.muted
    }

    ColumnLayout {
        id: words
        Layout.fillWidth: true
        spacing: root.spacing

        Heading {
            id: heading
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: label
            visible: text !== ""
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
