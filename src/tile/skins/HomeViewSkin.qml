// The dashboard's ground: the backdrop picture behind everything, the action bar included.
import QtQuick
import Tamberu.Ui

BaseViewLayout {
    opacity: enabled ? 1 : Theme.disabledOpacity
    backgroundColor: Theme.deep
    actionBarColor: "transparent"
    disabledColor: "transparent"

    backgroundContent: Image {
        objectName: "img_BackgroundLogo"
        anchors.fill: parent
        source: "qrc:/pictures/home/home_backdrop.jpg"
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignRight
        verticalAlignment: Image.AlignBottom
    }
}
