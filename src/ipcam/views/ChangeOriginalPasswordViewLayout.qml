// Shows the advice to change the password on a camera's label.
import Tamberu.Cam
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property ChangeOriginalPasswordView view

    title: Texts.get("views.cam.ChangeOriginalPasswordView.title")
    bottomActionContent: BarNoYes {}

    simpleContent: CamNotice {
        anchors.fill: parent
        heading: root.view.camName
        text: Texts.get("views.cam.ChangeOriginalPasswordView.text")
    }
}
