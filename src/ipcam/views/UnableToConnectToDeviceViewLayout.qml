// Shows that the camera's settings could not be reached.
import Tamberu.Cam
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property UnableToConnectToDeviceView view

    title: Texts.get("views.cam.UnableToConnectToDeviceView.title")

    simpleContent: CamNotice {
        objectName: "notice"
        anchors.fill: parent
        heading: root.view.camName
        lit: false
        text: root.view.writing ? Texts.get("views.cam.UnableToConnectToDeviceView.write")
                                : Texts.get("views.cam.UnableToConnectToDeviceView.read")
    }

    bottomActionContent: Bar {
        leftContent: ButtonClose {
            objectName: "btn_close"
        }
        rightContent: FlatButtonSkin {
            objectName: "btn_retry"
            styleName: "Retry"
            text: Texts.get("views.cam.UnableToConnectToDeviceView.retry")
            onClicked: root.view.pop()
        }
    }
}
