// A panel in the middle of the window; nothing behind it takes input. Its children stand in a column.
// Bind `visible` to the screen's state: it does not close by itself.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Popup {
    id: root

    default property alias content: column.data
    // A bar, for instance; it reaches from edge to edge.
    property alias bottomActionContent: bottomGroup.data
    property real maximumWidth: Theme.formWidth
    property real maximumContentHeight: Infinity

    // Sent by the buttons inside. They do not reach the screen behind.
    signal applyClicked
    signal cancelClicked
    signal closeClicked

    anchors.centerIn: T.Overlay.overlay
    implicitWidth: Math.min(360, maximumWidth)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: Theme.margin
    bottomPadding: Theme.grid
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius
    }

    contentItem: ColumnLayout {
        signal applyClicked
        signal cancelClicked
        signal closeClicked

        spacing: 0
        onApplyClicked: root.applyClicked()
        onCancelClicked: root.cancelClicked()
        onCloseClicked: root.closeClicked()

        Scroller {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.min(contentHeight, root.maximumContentHeight)
            contentHeight: column.implicitHeight + 2 * column.y

            ColumnLayout {
                id: column
                x: 3 * Theme.grid
                y: 3 * Theme.grid
                width: scroller.width - 2 * x
                spacing: Theme.margin
            }
        }

        ListGroup {
            id: bottomGroup
        }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.quick }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: Theme.quick; easing.type: Easing.OutCubic }
    }
}
