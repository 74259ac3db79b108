// A web page or a page text inside a screen, with a busy indicator and an error panel.
#pragma once

#include "platform/Timer.h"
#include "ui/webview/WebViewInternal.h"

#include <QVariant>

namespace ui {

/// A screen owns the web view; its layout shows it with `WebViewLayout { webView: ... }`. What is set before that
/// exists is loaded when it does. The desktop profile has no native view and loads nothing.
class WebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::WebViewInternal *web READ web CONSTANT)
    Q_PROPERTY(bool showWaiting READ showWaiting WRITE setShowWaiting NOTIFY showWaitingChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY errorChanged)

public:
    /// The busy indicator outlasts the load by this much, in which the page is drawn.
    static constexpr std::chrono::milliseconds SETTLING_TIME{300};

    explicit WebView(QObject *parent = nullptr);

    /// On iOS, and on Android from API level 19 on.
    static bool isSupported();

    void setUrl(const QUrl &url);
    void setText(const QString &text, const QString &mimeType = QStringLiteral("text/html"));
    /// Shows a page that at once posts the fields to `action`. A list gives one field for each of its elements.
    void postForm(const QString &action, const QVariantMap &fields);
    /// Loads what was set last.
    void updateView();
    /// Loads the address that failed, or else the one that is shown.
    Q_INVOKABLE void retry();

    WebViewInternal *web() { return &_web; }
    /// Whether loading an address shows the busy indicator.
    bool showWaiting() const { return _showWaiting; }
    void setShowWaiting(bool show);
    bool isLoading() const { return _isLoading; }
    bool hasError() const { return _errorText.has_value(); }
    QString errorText() const { return _errorText.value_or(QString()); }
    /// The error's number and the web engine's words for it, for the small print under the panel's own sentence.
    QString errorDetail() const;

signals:
    void complete();
    /// Not sent for a load that was only called off.
    void error(int id, const QString &text);
    /// The event lives only while the signal is being sent.
    void locationChanging(ui::LocationChangeEvent *event);
    void locationChange(const QString &location);
    void focusIn();
    void focusOut();

    void showWaitingChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    void setLoading(bool loading);
    void handleError(int id, const QString &text);

    WebViewInternal _web;
    QUrl _url;
    std::optional<QString> _text;
    QString _mimeType;
    std::optional<QString> _errorText;
    int _errorId = 0;
    bool _showWaiting = true;
    bool _isLoading = false;
    platform::Timer _settling{SETTLING_TIME, 1};
};

} // namespace ui
