// A dashboard tile: a raised face with the family's icon, its name beneath, and in delete mode a badge.
import QtQuick
import Tamberu.Ui
import Tamberu.Tile

ButtonBase {
    id: root

    required property FXGIconButton host
    property color labelColor: Theme.inverse

    readonly property int refWidth: 90
    readonly property int refHeight: 90
    // The face leaves a gap to its neighbours, and room for the label, in a cell of 90 by 110.
    readonly property real faceSize: Math.round(0.84 * Math.min(width, height * 90 / 110))
    readonly property real topOffset: down ? 5 : 0

    objectName: host.styleName
    implicitWidth: refWidth
    implicitHeight: refHeight + 20
    styleName: host.styleName
    text: host.label
    visible: host.visible
    Accessible.description: host.deleteState ? Texts.get("views.home.HomeView.tile.remove") : ""

    onPressedChanged: host.setHeld(pressed)
    onClicked: host.clicked()
    Keys.onDeletePressed: host.pressDeleteKey()
    Component.onDestruction: host?.setHeld(false)

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        x: face.x + 1
        y: face.y + (root.down ? 0 : 4)
        width: face.width - 2
        height: face.height
        radius: 0.24 * width
        color: Theme.scrim
        opacity: 0.5
    }

    Icon {
        id: face

        x: Math.round((root.width - width) / 2)
        y: Math.round(0.05 * root.height) + root.topOffset
        width: root.faceSize
        height: root.faceSize
        name: "picture/icon_DashBoard_button_up"

        Icon {
            objectName: "fxgIconDisplay"
            anchors.centerIn: parent
            width: viewSize.height > 0 ? Math.round(height * viewSize.width / viewSize.height) : 0
            height: Math.round(viewSize.height * root.faceSize / root.refHeight * 1.15)
            name: root.styles.icon
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            visible: root.visualFocus
            radius: 0.26 * width
            color: "transparent"
            border.color: root.labelColor
            border.width: 2
        }

        Icon {
            objectName: "ico_delete"
            x: parent.width - 0.7 * width
            y: -0.3 * height
            width: Math.max(22, Math.round(root.faceSize / 4))
            height: width
            visible: root.host.deleteState
            name: visible ? "picture/icon_DashBoard_button_delete" : ""
        }
    }

    Label {
        objectName: "labelDisplay"
        y: face.y + face.height + (root.down ? 0 : Theme.grid)
        width: root.width
        text: root.text
        font: Theme.buttonFont
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
