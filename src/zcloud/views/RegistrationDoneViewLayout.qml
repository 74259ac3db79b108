// The news that the account exists.
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property RegistrationDoneView view

    title: Texts.get("views.home.RegistrationView.title")
    centerContent: true
    bottomActionContent: BarClose {}

    Emblem {
        iconName: "normal_40x40/Apply"
        heading: Texts.get("views.home.RegistrationDoneView.heading")
        text: Texts.get("views.home.RegistrationDoneView.text", [root.view.userId])
    }
}
