// The side of a WebView that faces the native web view: what that loads, and what it may not.
#pragma once

#include "platform/Timer.h"
#include "ui/webview/LocationChangeEvent.h"
#include "ui/webview/PageDialog.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// The native view is NativeWebView.qml. It follows the two `...Requested` signals and calls the invokables.
class WebViewInternal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a WebView")
    /// What the page asks while its script waits.
    Q_PROPERTY(ui::PageDialog *dialog READ dialog CONSTANT)

public:
    /// The error of a load that was called off, by a listener or by the next load.
    static constexpr int LOAD_CANCELLED = 3228;
    /// The error of an address that isAllowed() refuses.
    static constexpr int ADDRESS_REFUSED = 1;
    /// The error of a page that the engine stopped loading without a word on how that went, and that has not come.
    static constexpr int PAGE_MISSING = 2;
    /// How often the document is asked whether it is the page awaited, once the engine has ended a load in a way that
    /// does not tell; and how long the busy indicator stays at the most before the error panel takes its place.
    static constexpr std::chrono::milliseconds LOOKOUT_PERIOD{500};
    static constexpr std::chrono::seconds LOOKOUT_LIMIT{15};

    explicit WebViewInternal(QObject *parent = nullptr);

    /// The web, and the application's own pages: embedded, installed with it or copied to its cache.
    static bool isAllowed(const QUrl &url);

    /// Where the native view is, or has failed to go. Empty for a page text and once disposed.
    QUrl url() const { return _location; }
    /// These two load nothing while there is no native view.
    void setUrl(const QUrl &url);
    void setText(const QString &text, const QString &mimeType);
    PageDialog *dialog() { return &_dialog; }

    /// The native view has come; it can do so only once.
    Q_INVOKABLE void attach();
    /// The native view goes, and with it what its page asks.
    Q_INVOKABLE void dispose();
    Q_INVOKABLE bool mayNavigate(const QUrl &url, bool isMainFrame);
    /// A link asks for a new window, and there is only this one.
    Q_INVOKABLE void openInPlace(const QUrl &url);
    Q_INVOKABLE void reportLocation(const QUrl &url);
    /// How a load ended, in the web engine's numbers: its status, its error code and the domain of that code.
    Q_INVOKABLE void reportLoad(int status, int errorCode, int errorDomain, const QUrl &url, const QString &text);
    Q_INVOKABLE void reportCancelled() { emit error(LOAD_CANCELLED, {}); }
    Q_INVOKABLE void reportError(const QUrl &url, int id, const QString &text);
    /// What a script of scriptRequested() gave.
    Q_INVOKABLE void reportScript(const QVariant &result);

signals:
    void attached();
    void complete();
    void error(int id, const QString &text);
    void locationChanging(ui::LocationChangeEvent *event);
    void locationChange(const QString &location);
    void focusIn();
    void focusOut();

    void urlRequested(const QUrl &url);
    void htmlRequested(const QString &html);
    /// To be run in the document on show, in the engine's world of that number, which the page does not see.
    void scriptRequested(const QString &script, int world);

public:
    /// The web engine's numbers that reportLoad() takes, as its QML types name them; the engine is never linked.
    enum class LoadStatus { Started = 0, Stopped = 1, Succeeded = 2, Failed = 3 };
    static constexpr int NO_ERROR_DOMAIN = 0;
    /// Where the application's own scripts run, apart from the page's.
    static constexpr int APPLICATION_WORLD = 1;

private:
    enum class State { Made, Attached, Disposed };

    /// Always false: the engine is to drop the main frame's navigation to the address.
    bool refuse(const QUrl &url);
    /// From now on the page on show is the one before the page at the address.
    void await(const QUrl &url);
    bool isAwaited(const QUrl &url) const;
    void lookForPage();
    void askDocument();
    void giveUpOnPage();

    State _state = State::Made;
    QUrl _location;
    /// The address of the main frame's last navigation that was let go.
    QUrl _awaited;
    /// The engine has begun a load and not yet told how it ended.
    bool _isLoading = false;
    /// The navigation awaited went to the address of the page on show while that was still loading: the engine's word
    /// that the address has loaded may be about that page.
    bool _mayBeThePageBefore = false;
    /// Where the engine's last load began, and the main frame's last navigation that was refused.
    QUrl _loadStart;
    QUrl _refused;
    /// The navigation awaited was let go while the engine still counted a refused one as its load: the engine's next
    /// word that a load was called off may be about that one.
    bool _mayBeTheRefusedOne = false;
    /// Asks the document again at each tick; it has not come by the end.
    platform::Timer _lookout{LOOKOUT_PERIOD, int(LOOKOUT_LIMIT / LOOKOUT_PERIOD)};
    /// Tells the answers to the lookout under way from those to one before.
    int _lookoutNumber = 0;
    /// A page text arrives at the native view as a data address, which no page may go to by itself.
    bool _awaitsText = false;
    PageDialog _dialog;
};

} // namespace ui
