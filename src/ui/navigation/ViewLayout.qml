// The frame of every screen: action bar, content and bottom bar. Children go into the content, placed freely.
pragma ComponentBehavior: Bound
import QtQuick
import Tamberu.Ui

ViewPage {
    id: root

    default property alias contentData: contentGroup.data
    readonly property alias contentGroup: contentGroup
    // Usually one Bar.
    property alias bottomActionContent: bottomActionGroup.data
    readonly property alias bottomActionGroup: bottomActionGroup

    property string title: host.title
    property alias navigationContent: actionBar.navigationContent
    property alias titleContent: actionBar.titleContent
    property alias actionContent: actionBar.actionContent
    property alias actionBarColor: actionBar.color

    property alias backgroundColor: ground.color
    property alias backgroundGradient: ground.gradient
    // Lies behind everything, the bars included.
    property alias backgroundContent: ground.data
    // What covers the screen while it is disabled.
    property color disabledColor: Theme.veil
    // Off for a screen that shows its errorString itself.
    property bool showsErrorString: true

    readonly property bool landscape: width > height

    enabled: host.enabled
    Accessible.role: Accessible.Pane
    Accessible.name: title

    Keys.onPressed: event => {
        event.accepted = host.swipeEnabled && event.modifiers === Qt.NoModifier
            && (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
        if (event.accepted)
            host.swiped(event.key === Qt.Key_Left ? 1 : -1)
    }

    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        id: contentGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: errorBanner.bottom
        anchors.bottom: bottomActionGroup.top

        SwipeHandler {
            enabled: root.host.swipeEnabled
            onSwiped: offset => root.host.swiped(offset)
        }
    }

    ListGroup {
        id: bottomActionGroup
        y: root.height - height
        width: root.width
        height: visible ? implicitHeight : 0
    }

    ActionBarSkin {
        id: actionBar
        objectName: "actionBar"
        width: root.width
        height: visible ? implicitHeight : 0
        visible: root.host.actionBarVisible
        title: root.title
    }

    OnDemand {
        id: errorBanner
        anchors.top: actionBar.bottom
        width: root.width
        active: root.showsErrorString && root.host.errorString !== ""

        ErrorBanner {
            radius: 0
            text: root.host.errorString

            FlatButtonSkin {
                objectName: "dismissError"
                iconName: "normal_40x40/Cancel"
                color: Theme.danger
                Accessible.name: Texts.get("components.ButtonClose.label")
                onClicked: root.host.errorString = ""
            }
        }
    }

    Rectangle {
        objectName: "disabledOverlay"
        anchors.fill: parent
        visible: !root.host.enabled
        color: root.disabledColor
    }
}
