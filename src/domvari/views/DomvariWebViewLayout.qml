// Shows a gateway's web interface on the whole screen.
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

ViewLayout {
    id: root

    required property DomvariWebView view

    title: Texts.get("views.home.HomeView.btn_domvari.label")

    WebViewLayout {
        anchors.fill: parent
        webView: root.view.webView

        errorScreen: [
            Icon {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 8 * Theme.grid
                Layout.preferredHeight: 8 * Theme.grid
                name: "extra/Offline"
                color: Theme.muted
            },
            Heading {
                text: Texts.get("views.DomvariWebView.failed")
                horizontalAlignment: Text.AlignHCenter
            },
            Label {
                text: Texts.get("views.DomvariWebView.failed.help")
                horizontalAlignment: Text.AlignHCenter
            },
            TechnicalDetail {
                objectName: "errorText"
                text: root.view.webView.errorDetail
                horizontalAlignment: Text.AlignHCenter
            },
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.margin

                FlatButtonSkin {
                    objectName: "backButton"
                    styleName: "Outline"
                    text: Texts.get("views.DomvariWebView.back")
                    onClicked: root.view.back()
                }

                FlatButtonSkin {
                    objectName: "retryButton"
                    styleName: "Primary"
                    iconName: "normal_40x40/Refresh"
                    text: Texts.get("webview.retry")
                    onClicked: root.view.webView.retry()
                }
            }
        ]
    }
}
