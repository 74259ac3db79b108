// A dark strip of controls over the live picture. A tap that misses them by a little does not reach the picture.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Rectangle {
    id: root

    default property alias content: row.data

    implicitWidth: row.implicitWidth + 2 * row.anchors.margins
    implicitHeight: row.implicitHeight + 2 * row.anchors.margins
    color: Theme.deep
    radius: Theme.radius

    InputBlocker {}

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.grid / 2
        spacing: Theme.grid / 2
    }
}
