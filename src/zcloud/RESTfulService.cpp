/*
 * Sends one HTTP request and turns what comes back into a result or a fault. send() completes the
 * stored request and starts the first attempt, and a watch runs beside each attempt. An answer of
 * whatever status settles the exchange, while a time-out drops the call and starts another from
 * the same stored request. Headers, address and content type must therefore be set before send().
 */
#include "zcloud/RESTfulService.h"

#include "common/utils/Utils.h"
#include "nativeextensions/system/System.h"

#include <QLoggingCategory>

using common::Fault;
using platform::HttpCall;
using platform::HttpResponse;

namespace zcloud {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.RESTfulService")

/// The code of a request that cannot even be started.
constexpr auto NO_ADDRESS = "1";

struct UserAgent : platform::Singleton<UserAgent>
{
    QString text =
        QString("my-zumrak-v%1 (%2 %3)")
            .arg(common::Utils::versionNumber(), common::Utils::operatingSystem(), nativeextensions::System::version());
};

Fault faultOf(const HttpResponse &response)
{
    if (response.error == HttpResponse::Error::Security)
        return {Fault::SECURITY_ERROR, "The connection is not secure", response.errorText};
    if (response.error != HttpResponse::Error::None)
        return {Fault::IO_ERROR, "The connection has failed", response.errorText};
    // The last of several reasons counts: "a, b" gives the root cause "b". Without the header it
    // is empty.
    const QString reasons = QString::fromUtf8(response.header("x-zumrak-error").value_or(QByteArray()));
    return {.code = QString::number(response.status), .rootCause = reasons.section(u',', -1).trimmed()};
}

} // namespace

RESTfulService::RESTfulService(QObject *parent) : QObject(parent)
{
    _request.redirects = platform::HttpRequest::Redirects::SameOrigin;
    addRequestHeader("User-Agent", userAgent().toUtf8());
    addRequestHeader("Accept", "application/json");
    connect(&_watch, &platform::Timer::tick, this, &RESTfulService::onTimeout);
}

QString RESTfulService::userAgent()
{
    return UserAgent::getInstance()->text;
}

void RESTfulService::setUserAgent(const QString &userAgent)
{
    UserAgent::getInstance()->text = userAgent;
}

void RESTfulService::addRequestHeader(const QByteArray &name, const QByteArray &value)
{
    _request.headers.emplaceBack(name, value);
}

void RESTfulService::send(const std::optional<QByteArray> &body, int tries)
{
    _request.url = QUrl(_url);
    _request.body = body;
    _remainingTries = tries;
    if (!_contentType.isEmpty())
        addRequestHeader("Content-Type", _contentType);

    // A relative address such as "/users" has no host. The fault is queued, so a caller that
    // connects right after send() still receives it, and the watch is not started, so nothing is
    // sent again.
    if (_request.url.host().isEmpty()) {
        const QString text = "The request has no address";
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                emit fault({NO_ADDRESS, text, text});
            },
            Qt::QueuedConnection);
        return;
    }
    sendRequest();
}

void RESTfulService::sendRequest()
{
    qCDebug(lc).noquote() << description();
    _watch.restart();
    _call = std::make_unique<HttpCall>(_request);
    connect(_call.get(), &HttpCall::statusReceived, this,
            [this](const HttpResponse &response) { emit statusReceived(response.status); });
    connect(_call.get(), &HttpCall::finished, this, &RESTfulService::onFinished);
}

void RESTfulService::onFinished(const HttpResponse &response)
{
    // Otherwise the watch could still run out and send a settled request again.
    _watch.stop();
    // Never the body: it can hold the passwords of cameras and the passkeys of gateways.
    qCDebug(lc).noquote() << description() << "status" << response.status << "length" << response.body.size();
    if (response.isOk())
        emit result(QString::fromUtf8(response.body));
    else
        emit fault(faultOf(response));
}

void RESTfulService::onTimeout()
{
    // Destroying the call keeps a late answer to it from arriving beside that of the next attempt.
    _call.reset();
    // The count is compared before it drops: 3 tries pass at 3, 2, 1 and 0, which makes four
    // resends, and the fifth time-out is the fault. The attempts wait 60, 120, 240, 300 and 300
    // seconds.
    if (_remainingTries-- >= 0) {
        _watch.setDelay(std::min(2 * _watch.delay(), MAX_TIMEOUT));
        sendRequest();
    } else {
        _watch.stop();
        emit fault({Fault::TIMEOUT, Fault::TIMEOUT, Fault::TIMEOUT});
    }
}

QString RESTfulService::description() const
{
    const QUrl shown(_secret.isEmpty() ? _url : QString(_url).replace(_secret, "***"));
    return _request.method + ' ' + shown.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace zcloud
