// What the screens that stand in for opening a gateway share: a picture, a heading and a text. Children follow these.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    property alias iconName: picture.iconName
    property alias heading: heading.text
    property alias text: text.text
    // Makes the picture a button of this name.
    property string pictureLabel

    signal pictureClicked

    title: Texts.get("views.home.HomeView.btn_domvari.label")
    centerContent: true
    maximumFormWidth: 440

    ButtonBase {
        id: picture

        property string iconName

        objectName: "noticePicture"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: root.landscape && root.height < 480 ? 56 : 96
        implicitHeight: implicitWidth
        padding: width / 6
        enabled: root.pictureLabel !== ""
        text: root.pictureLabel
        showsLabel: false
        Accessible.ignored: !enabled
        onClicked: root.pictureClicked()

        contentItem: Item {
            // A drawing that is not square keeps its proportions.
            Icon {
                anchors.centerIn: parent
                height: parent.height
                width: viewSize.height > 0 ? height * viewSize.width / viewSize.height : 0
                name: picture.iconName
                color: Theme.brand
            }
        }

        background: ButtonFace {
            button: picture
            radius: width / 2
            color: Theme.brandTint
        }
    }

    Heading {
        id: heading
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: text
        color: Theme.muted
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
    }
}
