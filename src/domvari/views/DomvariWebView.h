// Shows a gateway's web interface, and turns the addresses that it navigates to into actions of the application.
#pragma once

#include "domvari/views/GatewayOpener.h"
#include "ui/navigation/View.h"
#include "ui/webview/WebView.h"

namespace domvari {

/// The cloud sync rests while it is shown.
class DomvariWebView : public ui::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::WebView *webView READ webView CONSTANT)

public:
    DomvariWebView(DomvariModel *model, QUrl url);

    ui::WebView *webView() { return &_webView; }

    Q_INVOKABLE void back() { pop(); }
    void dashboard();

protected:
    void onViewActivate() override;
    void onRemovedFromStage() override;

private:
    void onLocationChanging(ui::LocationChangeEvent *event);
    void editGateway(const QString &gatewayId);
    void webViewReload();
    void webViewCallBack(const QString &address, const QString &fragment);

    DomvariModel &_model;
    QUrl _url;
    GatewayOpener _opener;
    ui::WebView _webView;
};

} // namespace domvari
