// Shows the way to the separate home-automation application.
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

NoticeLayout {
    id: root

    required property NativeAppInfoView view

    iconName: "picture/icoDomvariDashBoard"
    pictureLabel: Texts.get("views.NativeAppInfoView.store")
    heading: Texts.get("views.NativeAppInfoView.heading")
    text: Texts.get("views.NativeAppInfoView.text")
    onPictureClicked: view.openStore()

    FlatButtonSkin {
        objectName: "storeButton"
        Layout.alignment: Qt.AlignHCenter
        styleName: "Primary"
        text: root.pictureLabel
        onClicked: root.view.openStore()
    }

    bottomActionContent: BarClose {}
}
