// The privacy policy: in the web view where there is one, else as rich text.
import QtQuick
import Tamberu.Cloud
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property PrivacyPolicyView view

    title: Texts.get("views.home.PrivacyPolicyView.title")
    backgroundColor: Theme.surface
    bottomActionContent: BarClose {}

    simpleContent: WebViewLayout {
        anchors.fill: parent
        visible: !Device.isDesktop
        webView: root.view.webView
    }

    Label {
        objectName: "plainText"
        visible: Device.isDesktop
        text: root.view.plainText
        textFormat: Text.RichText
        Accessible.name: text.replace(/<head>[^]*<\/head>|<[^>]*>/g, "")
    }
}
