// The new password, twice.
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    // Told at the repetition, where the user will mend it.
    readonly property string mismatch: Texts.get("views.home.password.mismatch")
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
        errorShownElsewhere: root.mismatch
        field: root.view.tin_password
        label: Texts.get("views.home.ChangePasswordView.password")
    }

    TextInputLayout {
        objectName: "passverify"
        borrowedError: root.view.tin_password.errorString === root.mismatch ? root.mismatch : ""
        field: root.view.tin_passverify
        label: Texts.get("views.home.ChangePasswordView.passverify")
    }

    Hint {
        text: Texts.get("views.home.ChangePasswordView.hint")
    }
}
