/*
 * Runs one HTTP exchange over a shared network manager. The constructor starts the reply, and its
 * signals lead to read(), which reports the status first and then collects the body or hands it
 * on. A complete answer, a failure, a timeout, an oversized body and a refused address all end in
 * finish(), which lets go of the reply and reports once. Slots may end or delete the call, so the
 * code checks for both after it emits and before it touches a member again.
 */
#include "platform/HttpCall.h"

#include "platform/Addresses.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>

namespace platform {
namespace {

using Error = HttpResponse::Error;

/// What Qt may read ahead of us, so that an endless answer is cut off before it fills the memory.
constexpr qint64 READ_AHEAD = 256 * 1024;
/// Enough for a portal's login chain; more is a loop.
constexpr int MAX_REDIRECTS = 5;

bool isOnLocalNetwork(const QString &host)
{
    const QHostAddress address(host);
    if (address.isNull())
        return host == "localhost" || host.endsWith(".local");
    const auto isIn = [&](const char *subnet) { return address.isInSubnet(QHostAddress::parseSubnet(subnet)); };
    return address.isLoopback() || address.isLinkLocal() || isIn("10/8") || isIn("172.16/12") || isIn("192.168/16");
}

class ProxyChoice : public QNetworkProxyFactory
{
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return isOnLocalNetwork(query.peerHostName()) ? QList{QNetworkProxy(QNetworkProxy::NoProxy)}
                                                      : systemProxyForQuery(query);
    }
};

class AccessManager : public QNetworkAccessManager, public Singleton<AccessManager>
{
public:
    // The manager takes ownership of the factory.
    AccessManager() { setProxyFactory(new ProxyChoice); }
};

QNetworkRequest::RedirectPolicy redirectPolicy(HttpRequest::Redirects redirects)
{
    switch (redirects) {
    case HttpRequest::Redirects::SameOrigin:
        return QNetworkRequest::SameOriginRedirectPolicy;
    // May lead to another host and from http to https, but not from https to http.
    case HttpRequest::Redirects::Anywhere:
        return QNetworkRequest::NoLessSafeRedirectPolicy;
    case HttpRequest::Redirects::Never:
        break;
    }
    return QNetworkRequest::ManualRedirectPolicy;
}

QNetworkReply *startReply(const HttpRequest &request)
{
    QNetworkRequest native(request.url);
    for (const auto &[name, value] : request.headers)
        native.setRawHeader(name, value);
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirectPolicy(request.redirects));
    native.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    native.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Calls that overlap make Qt open more connections than it ends up using, and it keeps those in its cache for
    // two minutes, open and unused, at a device that may serve few at a time. On the local network a new connection
    // costs next to nothing, so each ends with the last call on it.
    if (isOnLocalNetwork(request.url.host()))
        native.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    // Manual keeps Qt from loading or saving cookies and from reusing credentials, so calls that
    // share the manager do not affect one another.
    for (const auto attribute :
         {QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::CookieSaveControlAttribute,
          QNetworkRequest::AuthenticationReuseAttribute})
        native.setAttribute(attribute, QNetworkRequest::Manual);

    QNetworkAccessManager *manager = AccessManager::getInstance();
    // An empty body is still a body; only an absent one leads to the calls below.
    if (request.body)
        return manager->sendCustomRequest(native, request.method, *request.body);
    return request.method == "GET" ? manager->get(native) : manager->sendCustomRequest(native, request.method);
}

/// Qt also calls a complete answer with a status of 400 or more an error; those have codes from 200 on.
Error errorOf(QNetworkReply::NetworkError code, int status)
{
    if (code == QNetworkReply::SslHandshakeFailedError || code == QNetworkReply::InsecureRedirectError)
        return Error::Security;
    // A 404 comes with code 203, above UnknownProxyError at 199, and is complete. A connection
    // closed early has code 2 and is a network error, even after a status of 200.
    const bool isComplete =
        code == QNetworkReply::NoError || (status >= 400 && code > QNetworkReply::UnknownProxyError);
    return isComplete && status != 0 ? Error::None : Error::Network;
}

} // namespace

std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

HttpCall::HttpCall(const HttpRequest &request, QObject *parent)
    : QObject(parent), _maxBodySize(request.maxBodySize), _streamed(request.streamed),
      _followsRedirects(request.redirects != HttpRequest::Redirects::Never)
{
    if (!isWebAddress(request.url)) {
        // Queued, so that the caller can connect to finished() first. If the call is deleted
        // before then, nothing runs.
        QMetaObject::invokeMethod(
            this, [this] { finish(Error::Network, "Not an http or https address"); }, Qt::QueuedConnection);
        return;
    }

    _reply = startReply(request);
    _reply->setReadBufferSize(READ_AHEAD);
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpCall::read);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpCall::read);
    connect(_reply, &QNetworkReply::finished, this, &HttpCall::onReplyFinished);
    // The reply can also be deleted from elsewhere; the null pointer then tells read() to stop.
    connect(_reply, &QObject::destroyed, this, [this] { _reply = nullptr; });
    if (request.timeout)
        Timer::singleShot(*request.timeout, this, [this] { finish(Error::Timeout, "No answer in time"); });
}

HttpCall::~HttpCall()
{
    // Ends the exchange silently: finished() is not emitted for a deleted call.
    dropReply();
}

HttpCall *HttpCall::send(const HttpRequest &request, QObject *receiver, Handler handler)
{
    auto *call = new HttpCall(request, receiver);
    // The call is marked for deletion before the handler runs, because the handler may delete the
    // receiver and, with it, the call.
    connect(call, &HttpCall::finished, receiver, [call, handler = std::move(handler)](const HttpResponse &response) {
        call->deleteLater();
        handler(response);
    });
    return call;
}

bool HttpCall::read()
{
    // Turns null when a slot deletes this call. It has to be tested before _reply, which is a
    // member and would be gone too.
    const QPointer alive(this);
    if (_response.status == 0) {
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool isRedirect = status / 100 == 3 && _reply->hasRawHeader("Location");
        // No status yet, or a redirect that Qt is following: the call goes on, and nothing of the
        // interim answer is reported.
        if (status == 0 || (isRedirect && _followsRedirects))
            return true;
        _response.status = status;
        _response.headers = _reply->rawHeaderPairs();
        // Slots get a copy, which outlives the call if one of them deletes it.
        emit statusReceived(HttpResponse(_response));
        if (!alive || !_reply)
            return false;
    }

    // Emptied in full, since Qt stops reading from the network while its buffer is full.
    while (_reply->bytesAvailable() > 0) {
        const QByteArray data = _reply->read(READ_AHEAD);
        if (data.isEmpty())
            break;
        // A body of exactly the maximum size passes; one byte more ends the call. The check
        // follows the append, so the body can exceed the limit by at most one piece.
        if (_streamed)
            emit dataReceived(data);
        else if (_response.body.append(data).size() > _maxBodySize)
            finish(Error::TooLarge, "The answer is too large");
        // Also leaves the loop after an oversized body, as finish() has cleared _reply.
        if (!alive || !_reply)
            return false;
    }
    return true;
}

void HttpCall::onReplyFinished()
{
    // Takes the remaining bytes before the outcome is judged, and the status too if it was not
    // read yet, since errorOf() needs it.
    if (!read())
        return;
    const QNetworkReply::NetworkError code = _reply->error();
    const Error error = errorOf(code, _response.status);
    finish(error, error == Error::None ? "" : QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));
}

void HttpCall::finish(Error error, const QString &errorText)
{
    // The first outcome wins: a timeout that comes after the answer does nothing.
    if (std::exchange(_finished, true))
        return;
    dropReply();
    // Moved to a local, so that the response survives a slot that deletes the call. For the same
    // reason the signal comes last.
    HttpResponse response = std::move(_response);
    response.error = error;
    response.errorText = errorText;
    // A partial body is not passed on, but a status and headers that arrived are kept.
    if (error != Error::None)
        response.body.clear();
    emit finished(response);
}

void HttpCall::dropReply()
{
    // The exchange makes a second call harmless, such as the destructor's after finish().
    if (QNetworkReply *reply = std::exchange(_reply, nullptr)) {
        // Disconnected first, because abort() makes the reply emit finished(), which must not come
        // back here.
        reply->disconnect(this);
        // Not at once: the reply may be in the middle of the signal that led here, and goes on reading after it.
        QMetaObject::invokeMethod(
            reply,
            [reply] {
                reply->abort();
                reply->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

} // namespace platform
