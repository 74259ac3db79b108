// Its children under a caption like that of a form field.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ColumnLayout {
    property alias caption: label.text

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 6

    Label {
        id: label
        font: Theme.captionFont
        color: Theme.muted
    }
}
