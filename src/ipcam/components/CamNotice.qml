// A camera's picture with a few words in the middle of its parent. Its children, buttons mostly, follow the text.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Item {
    id: root

    default property alias actions: words.data
    property alias heading: heading.text
    property alias text: label.text
    readonly property bool sideBySide: width > height && height < 400
    // For the children too.
    readonly property int alignment: sideBySide ? Qt.AlignLeft : Qt.AlignHCenter

    GridLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 4 * Theme.margin, root.sideBySide ? Theme.formWidth : 400)
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 2 * Theme.margin
        rowSpacing: Theme.margin

        CamImage {
            Layout.alignment: Qt.AlignCenter
        }

        ColumnLayout {
            id: words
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
