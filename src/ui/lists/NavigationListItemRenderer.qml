// A one-line row that leads to a further screen: a picture, the `text` and an arrow.
import QtQuick
import Tamberu.Ui

ListItemRenderer {
    id: root

    // Such as IconSet.source("plain_40x40/DataRate"), or the source of a device's picture.
    property url picture
    property bool selected: ListView.isCurrentItem

    readonly property int iconArea: 45
    readonly property bool hasPicture: String(picture) !== ""

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.rowHeight + 4
    leftPadding: hasPicture ? iconArea + Theme.margin : Theme.margin
    rightPadding: decorator.width + 2 * Theme.grid
    focusPolicy: Qt.TabFocus
    fillColor: selected ? styles.backgroundSelected : styles.backgroundColor

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Label {
        objectName: "labelDisplay"
        text: root.text
        font: root.font
        color: root.selected ? root.styles.selectionColor : root.styles.color
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Image {
        x: Theme.grid
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconArea
        height: root.iconArea
        sourceSize.height: height * Zoom.of(Window.width, Window.height)
        source: root.picture
        // A photo takes long to read.
        asynchronous: String(source).startsWith("file:")
        autoTransform: true
        fillMode: Image.PreserveAspectFit
    }

    Icon {
        id: decorator
        x: Math.round(root.width - width - 1.5 * Theme.grid)
        anchors.verticalCenter: parent.verticalCenter
        name: "picture/icon_More"
    }
}
