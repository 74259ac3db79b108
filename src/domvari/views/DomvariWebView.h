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
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    DomvariWebView(DomvariModel *model, QUrl url);

    ui::WebView *webView() { return &_webView; }
    /// The number and the text of the last load error.
    QString errorText() const { return _errorText; }

    Q_INVOKABLE void back() { pop(); }
    void dashboard();

signals:
    void errorTextChanged();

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
    QString _errorText;
};

} // namespace domvari
