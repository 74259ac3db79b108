#include "ui/webview/WebViewInternal.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/Folders.h"

#include <QLoggingCategory>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.webview.WebViewInternal")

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
    _location.clear();
    _dialog.dismiss();
}

bool WebViewInternal::mayNavigate(const QUrl &url, bool isMainFrame)
{
    if (!isMainFrame)
        return isAllowed(url) || url.scheme() == u"about";
    if (url.scheme() == u"data")
        return std::exchange(_awaitsText, false);

    // The listeners come first: they may act on an address that could never be loaded, and may end this object.
    const bool allowed = isAllowed(url);
    LocationChangeEvent event(url.toString(QUrl::FullyEncoded));
    emit locationChanging(&event);
    return allowed && !event.isDefaultPrevented();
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
    switch (LoadStatus(status)) {
    case LoadStatus::Started:
        return;
    case LoadStatus::Succeeded:
        emit complete();
        return;
    case LoadStatus::Stopped:
        reportCancelled();
        return;
    case LoadStatus::Failed:
        break;
    }
    if (errorCode == ENGINE_ABORTED)
        reportCancelled();
    // The engine may end a load as failed with no error at all, as it does now and then for one that follows at once
    // on a navigation that it was told to refuse. The page has come all the same.
    else if (errorDomain == NO_ERROR_DOMAIN)
        emit complete();
    else
        reportError(url, std::abs(errorCode), text);
}

void WebViewInternal::reportError(const QUrl &url, int id, const QString &text)
{
    _location = url;
    emit error(id, text);
}

} // namespace ui
