// Stacks ListButtonSkin or OpenViewButtonSkin rows so that they read as one list with rounded ends.
import QtQuick.Layouts

ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 0
}
