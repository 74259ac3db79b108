// An icon on a disc, above a centred heading and a line of text.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ColumnLayout {
    property alias iconName: icon.name
    property alias heading: heading.text
    property alias text: hint.text

    Layout.fillHeight: false
    spacing: Theme.grid / 2

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.grid / 2
        implicitWidth: 9 * Theme.grid
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.brand

        Icon {
            id: icon
            anchors.centerIn: parent
            width: 6 * Theme.grid
            height: width
            color: Theme.inverse
        }
    }

    Heading {
        id: heading
        horizontalAlignment: Text.AlignHCenter
    }

    Hint {
        id: hint
        horizontalAlignment: Text.AlignHCenter
    }
}
