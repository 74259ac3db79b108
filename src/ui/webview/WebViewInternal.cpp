#include "ui/webview/WebViewInternal.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/Folders.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.webview.WebViewInternal")

/// Marks the page on show as the one that a navigation leaves. The next document comes with a world of its own, in
/// which the mark is not.
constexpr QStringView MARK_SCRIPT = u"window.isLeft = true";
/// The question's number, and whether the document is one that a navigation has left, where it is and how far loaded.
constexpr QStringView QUESTION_SCRIPT = u"[%1, window.isLeft === true, document.URL, document.readyState]";

bool isWeb(const QUrl &url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

bool isInside(const QDir &folder, const QString &file)
{
    const QString root = folder.canonicalPath();
    // Links and ".." are resolved first. A missing file has neither, and fails to load by itself.
    const QFileInfo info(file);
    const QString resolved = info.exists() ? info.canonicalFilePath() : info.dir().canonicalPath() + u'/';
    return !root.isEmpty() && resolved.startsWith(root + u'/');
}

} // namespace

WebViewInternal::WebViewInternal(QObject *parent) : QObject(parent)
{
    // A load of ours ends what the page asked: the engine drops the question with the page.
    connect(this, &WebViewInternal::urlRequested, &_dialog, &PageDialog::dismiss);
    connect(this, &WebViewInternal::htmlRequested, &_dialog, &PageDialog::dismiss);
    connect(&_dialog, &PageDialog::leaveRefused, this, &WebViewInternal::reportCancelled);
    connect(&_lookout, &platform::Timer::tick, this, [this] {
        if (_lookout.running())
            askDocument();
    });
    connect(&_lookout, &platform::Timer::completed, this, &WebViewInternal::giveUpOnPage);
}

bool WebViewInternal::isAllowed(const QUrl &url)
{
    if (url.isLocalFile()) {
        return url.host().isEmpty()
               && (isInside(platform::Folders::cache(), url.toLocalFile())
                   || isInside(platform::Folders::application(), url.toLocalFile()));
    }
    return url.isValid() && (isWeb(url) || url.scheme() == u"qrc");
}

void WebViewInternal::setUrl(const QUrl &url)
{
    if (_state != State::Attached)
        return;
    _lookout.reset();
    if (isAllowed(url)) {
        emit urlRequested(url);
        return;
    }
    // A gateway's address carries its session.
    qCCritical(lc).noquote() << "Error loading URL:"
                             << _location.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    reportError(url, ADDRESS_REFUSED, common::LocalizationUtils::getString(u"webview.addressRefused"_s));
}

void WebViewInternal::setText(const QString &text, const QString &mimeType)
{
    if (_state != State::Attached)
        return;
    _lookout.reset();
    _awaitsText = true;
    _location.clear();
    const bool isMarkup = mimeType.contains(u"html"_s, Qt::CaseInsensitive);
    emit htmlRequested(isMarkup ? text : u"<pre>%1</pre>"_s.arg(text.toHtmlEscaped()));
}

void WebViewInternal::attach()
{
    if (_state != State::Made)
        return;
    _state = State::Attached;
    emit attached();
}

void WebViewInternal::dispose()
{
    _state = State::Disposed;
    _lookout.reset();
    _location.clear();
    _dialog.dismiss();
}

bool WebViewInternal::mayNavigate(const QUrl &url, bool isMainFrame)
{
    if (!isMainFrame)
        return isAllowed(url) || url.scheme() == u"about";
    if (url.scheme() == u"data") {
        if (!std::exchange(_awaitsText, false))
            return refuse(url);
    } else {
        // The listeners come first: they may act on an address that could never be loaded, and may end this object.
        const QPointer alive(this);
        const bool allowed = isAllowed(url);
        LocationChangeEvent event(url.toString(QUrl::FullyEncoded));
        emit locationChanging(&event);
        if (!alive)
            return false;
        if (!allowed || event.isDefaultPrevented())
            return refuse(url);
    }
    await(url);
    return true;
}

bool WebViewInternal::refuse(const QUrl &url)
{
    _refused = url;
    return false;
}

void WebViewInternal::await(const QUrl &url)
{
    _mayBeThePageBefore = _isLoading && isAwaited(url);
    _mayBeTheRefusedOne = _isLoading && _loadStart == _refused;
    _awaited = url;
    emit scriptRequested(MARK_SCRIPT.toString(), APPLICATION_WORLD);
}

bool WebViewInternal::isAwaited(const QUrl &url) const
{
    return url.adjusted(QUrl::RemoveFragment) == _awaited.adjusted(QUrl::RemoveFragment);
}

void WebViewInternal::openInPlace(const QUrl &url)
{
    // It will count as our own load, which Chromium does not keep from local pages as it would the page's.
    if (isWeb(url)) {
        emit urlRequested(url);
    } else {
        LocationChangeEvent event(url.toString(QUrl::FullyEncoded));
        emit locationChanging(&event);
    }
}

void WebViewInternal::reportLocation(const QUrl &url)
{
    if (!isAllowed(url))
        return;
    _location = url;
    emit locationChange(url.toString(QUrl::FullyEncoded));
}

void WebViewInternal::reportLoad(int status, int errorCode, int errorDomain, const QUrl &url, const QString &text)
{
    // Whatever the engine says now is about the load that it has under way.
    _lookout.reset();
    _isLoading = LoadStatus(status) == LoadStatus::Started;
    const bool mayBeTheRefusedOne = std::exchange(_mayBeTheRefusedOne, false);
    switch (LoadStatus(status)) {
    case LoadStatus::Started:
        _loadStart = url;
        return;
    case LoadStatus::Succeeded:
        // The engine goes on loading the page before while the next one fails, and then tells of that page alone.
        if (isAwaited(url) && !_mayBeThePageBefore)
            emit complete();
        else
            lookForPage();
        return;
    case LoadStatus::Stopped:
        // A refused navigation ends so, and the engine may tell that under the address awaited. It then says nothing
        // more, while the navigation awaited goes on.
        if (mayBeTheRefusedOne)
            lookForPage();
        else
            reportCancelled();
        return;
    case LoadStatus::Failed:
        break;
    }
    // No error domain: the engine stopped loading before anything told it how the load went. It says nothing of the
    // navigation that may still be under way, nor of how that ends.
    if (errorDomain == NO_ERROR_DOMAIN)
        lookForPage();
    else
        reportError(url, std::abs(errorCode), text);
}

void WebViewInternal::reportError(const QUrl &url, int id, const QString &text)
{
    _lookout.reset();
    _location = url;
    emit error(id, text);
}

void WebViewInternal::lookForPage()
{
    ++_lookoutNumber;
    _lookout.restart();
    askDocument();
}

void WebViewInternal::askDocument()
{
    emit scriptRequested(QUESTION_SCRIPT.toString().arg(_lookoutNumber), APPLICATION_WORLD);
}

void WebViewInternal::reportScript(const QVariant &result)
{
    const QVariantList answer = result.toList();
    if (!_lookout.running() || answer.size() != 4 || answer.at(0).toInt() != _lookoutNumber)
        return;
    // The first document of a view is an empty one, which no navigation has left yet.
    const bool isLeft = answer.at(1).toBool() || answer.at(2).toString() == u"about:blank";
    if (isLeft || answer.at(3).toString() == u"loading")
        return;
    _lookout.reset();
    emit complete();
}

void WebViewInternal::giveUpOnPage()
{
    // A page text has no address to go to again.
    reportError(_awaited.scheme() == u"data" ? QUrl() : _awaited, PAGE_MISSING,
                common::LocalizationUtils::getString(u"webview.pageMissing"_s));
}

} // namespace ui
