// Shows a ui::WebView: the page, a busy indicator while it loads, and a panel in its place when that fails.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Item {
    id: root

    required property WebView webView
    // Items that take the place of the panel's own content. They stand in a ColumnLayout.
    property alias errorScreen: ownContent.data

    Layout.fillWidth: true
    Layout.fillHeight: true

    Component.onCompleted: {
        if (!Device.isDesktop)
            web.setSource("NativeWebView.qml", { "web": webView.web })
    }

    Loader {
        id: web
        objectName: "web"
        anchors.fill: parent
        visible: !root.webView.hasError
        // So that the keys scroll the page at once, but not while it lies under the busy overlay.
        focus: visible && !root.webView.isLoading
    }

    StatusOverlay {
        anchors.fill: parent
        visible: root.webView.isLoading
        busy: true
        text: Texts.get("webview.loading")
    }

    Item {
        objectName: "errorGroup"
        anchors.centerIn: parent
        width: Math.min(root.width - 4 * Theme.margin, Theme.formWidth)
        height: standardContent.visible ? standardContent.height : ownContent.height
        visible: root.webView.hasError

        ColumnLayout {
            id: ownContent
            width: parent.width
            spacing: Theme.margin
        }

        ColumnLayout {
            id: standardContent
            width: parent.width
            visible: ownContent.children.length === 0
            spacing: Theme.margin

            Icon {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 8 * Theme.grid
                Layout.preferredHeight: 8 * Theme.grid
                name: "extra/Offline"
                color: Theme.muted
            }

            Label {
                text: Texts.get("webview.failed")
                font: Theme.titleFont
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                text: Texts.get("webview.failed.help")
                horizontalAlignment: Text.AlignHCenter
            }

            TechnicalDetail {
                objectName: "errorText"
                text: root.webView.errorDetail
                horizontalAlignment: Text.AlignHCenter
            }

            FlatButtonSkin {
                objectName: "retryButton"
                Layout.alignment: Qt.AlignHCenter
                styleName: "Primary"
                iconName: "normal_40x40/Refresh"
                text: Texts.get("webview.retry")
                onClicked: root.webView.retry()
            }
        }
    }
}
