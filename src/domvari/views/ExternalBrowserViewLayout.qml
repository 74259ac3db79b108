// Shows the question about the outside browser.
import Tamberu.Domvari
import Tamberu.Ui

NoticeLayout {
    required property ExternalBrowserView view

    iconName: "normal_40x40/WebConfiguration"
    heading: Texts.get("views.ExternalBrowserView.heading")
    text: Texts.get("views.ExternalBrowserView.text")

    bottomActionContent: BarCancelApply {
        applyLabel: Texts.get("views.ExternalBrowserView.allow")
    }
}
