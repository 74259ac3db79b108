// A thin line across its parent, in the style sheet's rule "Divider".
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Item {
    id: root

    readonly property var styles: StyleSheet.of("Divider")
    property real paddingTop: styles.paddingTop
    property real paddingBottom: styles.paddingBottom
    property real weight: styles.weight
    property color color: styles.color

    Layout.fillWidth: true
    implicitHeight: paddingTop + weight + paddingBottom

    Rectangle {
        y: root.paddingTop
        width: root.width
        height: root.weight
        color: root.color
    }
}
