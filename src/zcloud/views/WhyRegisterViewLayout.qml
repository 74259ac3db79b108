// The reasons for an account.
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    required property WhyRegisterView view

    title: Texts.get("views.home.WhyRegisterView.title")
    bottomActionContent: BarClose {}

    Label {
        text: Texts.get("views.home.WhyRegisterView.intro")
    }

    AccountBenefits {}
}
