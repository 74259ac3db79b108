// One HTTP exchange. Deleting it abandons the exchange.
#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkReply;

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest
{
    enum class Redirects { Never, SameOrigin, Anywhere };

    /// Far above any document of a device or the cloud, and small enough to hold for many calls at once.
    static constexpr qint64 DEFAULT_MAX_BODY_SIZE = 1024 * 1024;

    QUrl url;
    QByteArray method = "GET";
    HttpHeaders headers;
    std::optional<QByteArray> body;
    /// A redirect that is not followed is the answer under Never, and a Security error otherwise.
    Redirects redirects = Redirects::Never;
    qint64 maxBodySize = DEFAULT_MAX_BODY_SIZE;
    /// For the whole exchange, on the platform clock.
    std::optional<std::chrono::milliseconds> timeout;
    /// The body is handed over piece by piece through dataReceived(), and neither kept nor limited.
    bool streamed = false;
};

struct HttpResponse
{
    enum class Error { None, Network, Security, Timeout, TooLarge };

    /// None for every complete answer, whatever its status.
    Error error = Error::None;
    /// Never holds the address, whose query may be secret.
    QString errorText;
    /// 0 when no status arrived.
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    bool isOk() const { return error == Error::None && status == 200; }
    /// The name is matched in any case. A header that came several times has its values joined by ", ".
    std::optional<QByteArray> header(QByteArrayView name) const;
};

/// Speaks http and https only, keeps no cookies, and reaches the local network past any proxy. It reports only
/// after its constructor has returned, and may be deleted from within any of its signals.
class HttpCall : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpResponse &)>;

    explicit HttpCall(const HttpRequest &request, QObject *parent = nullptr);
    ~HttpCall() override;

    /// A call that belongs to the receiver and deletes itself after the handler has run.
    static HttpCall *send(const HttpRequest &request, QObject *receiver, Handler handler);

signals:
    /// The status and the headers; the body is still to come.
    void statusReceived(const platform::HttpResponse &response);
    void dataReceived(const QByteArray &data);
    /// Sent exactly once.
    void finished(const platform::HttpResponse &response);

private:
    /// Takes what has arrived; false when the call has ended or was deleted meanwhile.
    bool read();
    void onReplyFinished();
    void finish(HttpResponse::Error error, const QString &errorText);
    void dropReply();

    QNetworkReply *_reply = nullptr;
    HttpResponse _response;
    qint64 _maxBodySize;
    bool _streamed;
    bool _followsRedirects;
    bool _finished = false;
};

} // namespace platform
