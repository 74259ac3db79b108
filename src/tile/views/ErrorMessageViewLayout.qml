import QtQuick
import QtQuick.Layouts
import Tamberu.Ui
import Tamberu.Tile

BaseStatesViewLayout {
    id: root

    required property ErrorMessageView view

    centerContent: true
    maximumFormWidth: 400
    bottomActionContent: BarClose {}

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 88
        implicitHeight: 88
        radius: width / 2
        color: Theme.dangerTint

        Icon {
            anchors.centerIn: parent
            width: 44
            height: 44
            name: "picture/icoWarning"
            color: Theme.danger
        }
    }

    Label {
        objectName: "errorText"
        text: root.view.summary
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.view.detail
    }

    TechnicalDetail {
        objectName: "errorDetail"
        visible: text !== ""
        text: root.view.detail
        horizontalAlignment: Text.AlignHCenter
    }
}
