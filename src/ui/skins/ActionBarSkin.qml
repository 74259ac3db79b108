// The bar at the head of a screen: navigation content, title and action content. Without a title it shows the logo.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    property string title
    property alias navigationContent: navigationGroup.data
    // Takes the place of the title.
    property alias titleContent: titleGroup.data
    property alias actionContent: actionGroup.data

    readonly property bool hasNavigation: navigationGroup.children.length > 0
    readonly property bool hasTitleContent: titleGroup.children.length > 0
    readonly property bool hasAction: actionGroup.children.length > 0
    // From "title" to "titleContentWithActionAndNavigation".
    readonly property string skinState: (hasTitleContent ? "titleContent" : "title")
        + (hasAction ? "WithAction" : "") + (!hasNavigation ? "" : hasAction ? "AndNavigation" : "WithNavigation")

    implicitHeight: 56
    color: Theme.deep

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.hasNavigation ? 6 : Theme.margin
        anchors.rightMargin: root.hasAction ? Theme.grid : Theme.margin
        spacing: Theme.grid

        RowLayout {
            id: navigationGroup
            Layout.fillWidth: false
            visible: root.hasNavigation
            spacing: 0
        }

        RowLayout {
            id: titleGroup
            visible: root.hasTitleContent
        }

        Label {
            objectName: "titleDisplay"
            visible: !root.hasTitleContent && root.title !== ""
            text: root.title
            font: Theme.titleFont
            color: Theme.inverse
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 24
            visible: !root.hasTitleContent && root.title === ""

            Icon {
                width: 115
                height: 24
                name: parent.visible ? "picture/logo" : ""
                color: Theme.inverse
            }
        }

        RowLayout {
            id: actionGroup
            Layout.fillWidth: false
            visible: root.hasAction
            spacing: 0
        }
    }
}
