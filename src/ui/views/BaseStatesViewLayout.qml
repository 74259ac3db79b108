// The layout of most screens. Its children are the content: a scrolling, centred column no wider than a form.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ViewLayout {
    id: root

    default property alias content: contentMainGroup.data
    // A column above the content that does not scroll.
    property alias topActionContent: topActionGroup.data
    // For what must not scroll, or scrolls by itself; anchor it to its parent, which is as large as the content area.
    property alias simpleContent: simpleContentGroup.data

    property alias spacing: contentMainGroup.spacing
    // Whether short content stands in the middle of the screen instead of at its top.
    property bool centerContent
    property int maximumFormWidth: Theme.formWidth

    readonly property alias scroller: scroller
    readonly property BaseStatesView statesView: host as BaseStatesView
    readonly property int padding: Math.max(Theme.margin, statesView.contentPadding)
    readonly property int formWidth: Math.min(maximumFormWidth, width - 2 * padding)

    ListGroup {
        id: topActionGroup
        enabled: scroller.enabled
        width: parent.width
    }

    Scroller {
        id: scroller
        objectName: "scroller"
        // The overlay keeps the pointer and the keys from the form; this shows that the form is out of use meanwhile.
        enabled: !root.statesView.waiting
        anchors.fill: parent
        anchors.topMargin: topActionGroup.height
        contentHeight: contentMainGroup.implicitHeight + 2 * root.padding
        // So that the keys scroll before anything else was focused.
        focus: true

        ColumnLayout {
            id: contentMainGroup
            x: Math.round((scroller.width - width) / 2)
            y: Math.max(root.padding, root.centerContent ? Math.round((scroller.height - height) / 2) : 0)
            width: root.formWidth
            spacing: Theme.margin
        }
    }

    Item {
        id: simpleContentGroup
        enabled: scroller.enabled
        anchors.fill: scroller
    }

    OnDemand {
        anchors.fill: parent
        active: root.statesView.waiting || root.statesView.infoText !== ""

        StatusOverlay {
            busy: root.statesView.waiting
            text: root.statesView.infoText
        }
    }
}
