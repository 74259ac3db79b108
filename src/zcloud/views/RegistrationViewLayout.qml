// The fields of a new account, in the order in which RegistrationView looks for the first error.
import QtQuick.Layouts
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property RegistrationView view

    title: Texts.get("views.home.RegistrationView.title")
    bottomActionContent: BarCancelApply {
        applyEnabled: !root.view.waiting
        applyLabel: Texts.get("views.home.RegistrationView.register")
    }

    ErrorLabelLayout {
        objectName: "errorLabel"
        field: root.view.errorLabel
    }

    Hint {
        text: Texts.get("views.home.RegistrationView.mandatory")
    }

    Label {
        id: accessHeading
        objectName: "accessHeading"
        text: Texts.get("views.home.RegistrationView.access")
        font: Theme.titleFont
    }

    TextInputLayout {
        objectName: "zumrakId"
        sectionHeading: accessHeading
        field: root.view.tin_zumrakId
        label: Texts.get("views.home.RegistrationView.zumrakId")
    }

    TextInputLayout {
        objectName: "password"
        sectionHeading: accessHeading
        field: root.view.tin_password
        label: Texts.get("views.home.RegistrationView.password")
    }

    TextInputLayout {
        objectName: "passverify"
        sectionHeading: accessHeading
        field: root.view.tin_passverify
        label: Texts.get("views.home.RegistrationView.passverify")
    }

    Label {
        id: personHeading
        objectName: "personHeading"
        Layout.topMargin: Theme.grid
        text: Texts.get("views.home.RegistrationView.person")
        font: Theme.titleFont
    }

    TextInputLayout {
        objectName: "firstname"
        sectionHeading: personHeading
        field: root.view.tin_firstname
        label: Texts.get("views.home.RegistrationView.firstname")
    }

    TextInputLayout {
        objectName: "lastname"
        sectionHeading: personHeading
        field: root.view.tin_lastname
        label: Texts.get("views.home.RegistrationView.lastname")
    }

    PickerFieldLayout {
        objectName: "country"
        sectionHeading: personHeading
        field: root.view.tin_country
        label: Texts.get("views.home.RegistrationView.country")
        prompt: Texts.get("views.home.RegistrationView.choose")
    }

    PickerFieldLayout {
        objectName: "language"
        sectionHeading: personHeading
        field: root.view.tin_language
        label: Texts.get("views.home.RegistrationView.language")
        prompt: Texts.get("views.home.RegistrationView.choose")
    }

    PickerFieldLayout {
        objectName: "gender"
        sectionHeading: personHeading
        field: root.view.tin_gender
        label: Texts.get("views.home.RegistrationView.gender")
        prompt: Texts.get("views.home.RegistrationView.choose")
    }

    PickerFieldLayout {
        objectName: "birthday"
        sectionHeading: personHeading
        field: root.view.tin_birthday
        label: Texts.get("views.home.RegistrationView.birthday")
        prompt: Texts.get("views.home.RegistrationView.choose")
    }

    RichTextCheckBoxLayout {
        objectName: "terms"
        field: root.view.chk_terms
        textFlow: Texts.get("views.home.RegistrationView.terms")
    }
}
