// One JSON exchange over HTTP, sent again with growing patience while no answer comes.
#pragma once

#include "common/dao/Fault.h"
#include "platform/HttpCall.h"
#include "platform/Timer.h"

namespace zcloud {

/// Is sent once and reports exactly one outcome, never before send() has returned. Only status 200 is a result.
class RESTfulService : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds FIRST_TIMEOUT{60'000};
    static constexpr std::chrono::milliseconds MAX_TIMEOUT{300'000};
    static constexpr int DEFAULT_TRIES = 3;

    explicit RESTfulService(QObject *parent = nullptr);

    /// What the services that are made from now on call themselves.
    static QString userAgent();
    static void setUserAgent(const QString &userAgent);

    QString url() const { return _url; }
    void setUrl(const QString &url) { _url = url; }
    QByteArray method() const { return _request.method; }
    void setMethod(const QByteArray &method) { _request.method = method; }
    QByteArray contentType() const { return _contentType; }
    void setContentType(const QByteArray &contentType) { _contentType = contentType; }
    void addRequestHeader(const QByteArray &name, const QByteArray &value);
    /// For a secret in the path of the address, such as the id of a session. The query is never logged.
    void hideFromLog(const QString &secret) { _secret = secret; }

    /// N tries allow N + 1 resends, and only a time-out leads to one.
    void send(const std::optional<QByteArray> &body = std::nullopt, int tries = DEFAULT_TRIES);

signals:
    /// Comes before the outcome.
    void statusReceived(int status);
    void result(const QString &body);
    void fault(const common::Fault &fault);

private:
    void sendRequest();
    void onFinished(const platform::HttpResponse &response);
    void onTimeout();
    QString description() const;

    QString _url;
    QString _secret;
    QByteArray _contentType;
    platform::HttpRequest _request;
    int _remainingTries = 0;
    platform::Timer _watch{FIRST_TIMEOUT};
    std::unique_ptr<platform::HttpCall> _call;
};

} // namespace zcloud
