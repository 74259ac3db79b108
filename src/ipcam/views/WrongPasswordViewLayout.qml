// Shows the form for a camera's password.
import QtQuick
import QtQuick.Layouts
import Tamberu.Cam
import Tamberu.Ui

BaseView2Layout {
    id: root

    required property WrongPasswordView view

    bottomActionContent: BarCancelApply {}

    Scroller {
        anchors.fill: parent
        contentHeight: form.height + 2 * form.y

        ColumnLayout {
            id: form
            x: Math.round((root.width - width) / 2)
            y: 3 * Theme.grid
            width: Math.min(Theme.formWidth, root.width - 2 * Theme.margin)
            spacing: Theme.margin

            Heading {
                text: root.view.camName
            }

            Label {
                text: Texts.get("views.cam.WrongPasswordView.text")
                lineHeight: 1.15
            }

            TextInputLayout {
                objectName: "tin_password"
                field: root.view.password
                label: Texts.get("views.cam.AddView.lbl_password")
            }
        }
    }
}
