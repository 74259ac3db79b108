// HTTP requests and answers as the simulated servers see them.
#pragma once

#include <QHostAddress>
#include <QJsonValue>
#include <QMap>

#include <optional>

namespace sim {

/// The values of a form-encoded query or body.
QMap<QString, QString> parseForm(const QByteArray &encoded);

struct HttpRequest
{
    struct Login
    {
        QString user;
        QString password;
    };

    /// The request line and the headers, as they arrived.
    QByteArray head;
    QByteArray method;
    QByteArray path;
    QByteArray rawQuery;
    QByteArray version;
    /// By their names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QHostAddress peer;
    /// What stood for each "*" of the route.
    QStringList wildcards;

    QMap<QString, QString> query() const { return parseForm(rawQuery); }
    QMap<QString, QString> form() const { return parseForm(body); }
    QJsonObject json() const;
    std::optional<Login> basicLogin() const;

    /// Takes one whole request off the front of the buffer, if it holds one.
    static std::optional<HttpRequest> take(QByteArray &buffer);
};

struct HttpResponse
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
    QList<std::pair<QByteArray, QByteArray>> headers;

    /// The value is an object or an array.
    static HttpResponse json(const QJsonValue &value, int status = 200);
    static HttpResponse html(const QString &page);
    static HttpResponse redirect(const QString &location);

    QByteArray toBytes() const;
};

} // namespace sim
