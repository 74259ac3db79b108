// A camera's picture with a few words in the middle of its parent. Its children, buttons mostly, follow the text.
// Where the room is too low for all of it, it scrolls.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Scroller {
    id: root

    default property alias actions: words.data
    property alias heading: heading.text
    property alias text: label.text
    // False for a camera that cannot be reached.
    property alias lit: picture.lit
    // Side by side only where the words keep a column of their own beside the picture.
    readonly property bool sideBySide: width > height && height < 400 && width >= 440
    // For the children too.
    readonly property int alignment: sideBySide ? Qt.AlignLeft : Qt.AlignHCenter
    readonly property int margin: Theme.margin

    contentHeight: Math.max(height, grid.implicitHeight + 2 * margin)

    GridLayout {
        id: grid
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.contentHeight - height) / 2)
        width: Math.min(root.width - 4 * Theme.margin, root.sideBySide ? Theme.formWidth : 400)
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 2 * Theme.margin
        rowSpacing: Theme.margin

        CamImage {
            id: picture

            // Above the words it gives way to them, down to a small picture.
            readonly property real room: root.height - 2 * root.margin -
                                         (root.sideBySide ? 0 : words.implicitHeight + grid.rowSpacing)

            Layout.alignment: Qt.AlignCenter
            Layout.preferredHeight: Math.max(72, Math.min(implicitHeight, room))
            Layout.preferredWidth: Layout.preferredHeight * implicitWidth / implicitHeight
        }

        ColumnLayout {
            id: words
            Layout.fillWidth: true
            spacing: Theme.margin

            Heading {
                id: heading
                visible: text !== ""
                horizontalAlignment: root.alignment
            }

            Label {
                id: label
                lineHeight: 1.15
                horizontalAlignment: root.alignment
            }
        }
    }
}
