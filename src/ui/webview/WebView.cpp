/*
 * Remembers either an address or a page text and hands it to the native side, then turns what
 * comes back into a busy indicator and an error state. setUrl, setText and postForm all end in
 * updateView, which runs again once the native view is attached, so content set earlier is not
 * lost. A completed load starts the settling timer, which switches the indicator off; an error
 * goes through handleError, which does so at once.
 */
#include "ui/webview/WebView.h"

#include "common/utils/ArrayCollectionUtils.h"
#include "common/utils/Assign.h"
#include "common/utils/FailureText.h"
#include "common/utils/Utils.h"
#include "nativeextensions/system/System.h"

using common::assign;
using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr int FIRST_SUPPORTED_ANDROID = 19;

QString attribute(const QString &text)
{
    // The apostrophe is replaced last, or the ampersand of its entity would be escaped again.
    return text.toHtmlEscaped().replace(u'\'', u"&#39;"_s);
}

} // namespace

WebView::WebView(QObject *parent) : QObject(parent)
{
    connect(&_web, &WebViewInternal::attached, this, &WebView::updateView);
    connect(&_web, &WebViewInternal::error, this, &WebView::handleError);
    connect(&_web, &WebViewInternal::locationChanging, this, &WebView::locationChanging);
    connect(&_web, &WebViewInternal::locationChange, this, &WebView::locationChange);
    connect(&_web, &WebViewInternal::focusIn, this, &WebView::focusIn);
    connect(&_web, &WebViewInternal::focusOut, this, &WebView::focusOut);
    connect(&_web, &WebViewInternal::complete, this, [this] {
        // Restarted before the signal goes out: a listener may load something else, which resets
        // the timer. Restarting it afterwards would switch off the new load's indicator after 300
        // ms.
        _settling.restart();
        emit complete();
    });
    // No SuspendTimer: a load that ends in the background would leave the busy indicator on for good.
    connect(&_settling, &platform::Timer::completed, this, [this] { setLoading(false); });
}

bool WebView::isSupported()
{
    if (common::Utils::isAndroid())
        return nativeextensions::System::shortVersion().toInt() >= FIRST_SUPPORTED_ANDROID;
    return common::Utils::isIOS();
}

void WebView::setUrl(const QUrl &url)
{
    _url = url;
    _text.reset();
    updateView();
}

void WebView::setText(const QString &text, const QString &mimeType)
{
    _url.clear();
    _text = text;
    _mimeType = mimeType;
    updateView();
}

void WebView::postForm(const QString &action, const QVariantMap &fields)
{
    QString inputs;
    for (const auto &[name, values] : fields.asKeyValueRange()) {
        for (const QVariant &value : common::ArrayCollectionUtils::toArrayCollection(values)) {
            // One arg() call fills both places, so a %2 within a field's name stays as it is.
            inputs += u"\t\t\t<input type=\"hidden\" name=\"%1\" value=\"%2\">\n"_s.arg(attribute(name),
                                                                                        attribute(value.toString()));
        }
    }
    setText(u"<html>\n"
            "\t<body onload=\"form.submit()\">\n"
            "\t\t<form id=\"form\" action=\"%1\" method=\"post\">\n"
            "%2"
            "\t\t</form>\n"
            "\t</body>\n"
            "</html>\n"_s.arg(attribute(action), inputs));
}

void WebView::updateView()
{
    _settling.reset();
    assign(this, _errorText, std::nullopt, &WebView::errorChanged);
    // Set before the load, since a refused address is reported from within _web.setUrl() and must
    // switch the indicator off again. A page text never switches it on.
    setLoading(_showWaiting && !_url.isEmpty());
    if (!_url.isEmpty())
        _web.setUrl(_url);
    else if (_text)
        _web.setText(*_text, _mimeType);
}

void WebView::retry()
{
    // A page text leaves no address behind, so what was set last is loaded again.
    if (_web.url().isEmpty())
        updateView();
    else
        setUrl(_web.url());
}

void WebView::setShowWaiting(bool show)
{
    assign(this, _showWaiting, show, &WebView::showWaitingChanged);
}

void WebView::setLoading(bool loading)
{
    assign(this, _isLoading, loading, &WebView::isLoadingChanged);
}

void WebView::handleError(int id, const QString &text)
{
    setLoading(false);
    if (id == WebViewInternal::LOAD_CANCELLED)
        return;
    // errorDetail contains the number, so error 5 followed by error 6 with the same text must
    // still notify.
    const bool isOtherError = std::exchange(_errorId, id) != id;
    if (!assign(this, _errorText, text, &WebView::errorChanged) && isOtherError)
        emit errorChanged();
    emit error(id, text);
}

QString WebView::errorDetail() const
{
    return _errorText ? common::FailureText({}, {QString::number(_errorId), *_errorText}).detail() : QString();
}

} // namespace ui
