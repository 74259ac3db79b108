// Shows the notice about the outside browser.
import Tamberu.Domvari
import Tamberu.Ui

NoticeLayout {
    required property NativeAppInfo43View view

    iconName: "extra/Info"
    heading: Texts.get("views.NativeAppInfo43View.heading")
    text: Texts.get("views.NativeAppInfo43View.text")

    bottomActionContent: BarClose {}
}
