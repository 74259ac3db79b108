// The folders and pictures of one folder, to walk through and choose from.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamberu.Ui

ModalPopup {
    id: root

    required property PictureDialog dialog

    visible: dialog.isOpen
    implicitWidth: Theme.formWidth
    bottomActionContent: BarClose {}
    onCloseClicked: dialog.cancel()

    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: root.dialog.cancel()
    }

    ColumnLayout {
        spacing: Theme.grid / 2

        Label {
            Layout.fillWidth: true
            text: Texts.get("pictureDialog.title")
            font: Theme.titleFont
            Accessible.role: Accessible.Heading
        }

        Hint {
            Layout.fillWidth: true
            text: root.dialog.folder
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
        }
    }

    ListView {
        id: list

        // What the title, the bar and the margins take of the window's height.
        readonly property real surroundings: 28 * Theme.grid

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(6.5 * Theme.rowHeight, Window.height - surroundings)
        bottomMargin: emptyHint.visible ? emptyHint.height : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.dialog.entries
        T.ScrollBar.vertical: ScrollBar {}

        delegate: NavigationListItemRenderer {
            required property var modelData

            text: modelData.name
            picture: modelData.picture
            selected: false
            onClicked: root.dialog.pick(modelData.path)
        }

        // No footer, since a ListView cannot make one from a bound component.
        Hint {
            id: emptyHint
            parent: list.contentItem
            y: list.originY + list.contentHeight
            width: list.width
            topPadding: Theme.margin
            visible: !root.dialog.hasPictures
            text: Texts.get("pictureDialog.empty")
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
