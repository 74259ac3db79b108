import QtQuick
import QtQuick.Layouts
import Tamberu.Ui
import Tamberu.Tile

ViewLayout {
    id: root

    required property StartView view

    backgroundGradient: Gradient {
        GradientStop { position: 0; color: Theme.deep }
        GradientStop { position: 1; color: Theme.brand }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(360, parent.width - 4 * Theme.margin)
        spacing: Theme.margin

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.view.hasNoTiles
            color: Theme.inverse
        }

        Label {
            text: Texts.get(root.view.hasNoTiles ? "views.home.StartView.noTiles" : "views.home.StartView.searching")
            color: Theme.inverse
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
