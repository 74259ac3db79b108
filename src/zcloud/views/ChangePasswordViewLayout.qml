// The new password, twice.
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property ChangePasswordView view

    title: Texts.get("views.home.ChangePasswordView.title")
    bottomActionContent: BarCancelApply {
        applyEnabled: !root.view.waiting
    }

    Label {
        text: Texts.get("views.home.ChangePasswordView.intro")
    }

    ErrorLabelLayout {
        objectName: "errorLabel"
        field: root.view.errorLabel
    }

    TextInputLayout {
        objectName: "newPassword"
        field: root.view.tin_password
        label: Texts.get("views.home.ChangePasswordView.password")
    }

    TextInputLayout {
        objectName: "passverify"
        field: root.view.tin_passverify
        label: Texts.get("views.home.ChangePasswordView.passverify")
    }

    Hint {
        text: Texts.get("views.home.ChangePasswordView.hint")
    }
}
