/*
 * Turns received bytes into requests and responses into bytes. HttpRequest::take() cuts one
 * request off a buffer that may still be filling, the other readers decode its body, form or login
 * on demand, and toBytes() writes the complete answer.
 */
#include "sim/frame/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace sim {
namespace {

// Only the first separator counts, so a password may contain colons: "robin:a:b" gives "robin" and
// "a:b". Without a separator the whole text is the first part.
std::pair<QByteArray, QByteArray> splitAt(const QByteArray &text, char separator)
{
    const qsizetype index = text.indexOf(separator);
    return index < 0 ? std::pair(text, QByteArray()) : std::pair(text.first(index), text.sliced(index + 1));
}

} // namespace

QMap<QString, QString> parseForm(const QByteArray &encoded)
{
    QMap<QString, QString> fields;
    for (QByteArray field : encoded.split('&')) {
        // The plus signs become spaces before the percent decoding, so that an encoded plus, %2B,
        // stays a plus.
        const auto [name, value] = splitAt(field.replace('+', ' '), '=');
        if (!name.isEmpty())
            fields.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

QJsonObject HttpRequest::json() const
{
    // A body that is malformed or not an object gives an empty object, so callers see missing
    // members and no error.
    return QJsonDocument::fromJson(body).object();
}

std::optional<HttpRequest::Login> HttpRequest::basicLogin() const
{
    const auto [scheme, encoded] = splitAt(headers.value("authorization"), ' ');
    if (scheme != "Basic")
        return std::nullopt;
    const auto [user, password] = splitAt(QByteArray::fromBase64(encoded), ':');
    return Login{QString::fromUtf8(user), QString::fromUtf8(password)};
}

// May be called again whenever bytes arrive: the buffer is left alone until the request is
// complete.
std::optional<HttpRequest> HttpRequest::take(QByteArray &buffer)
{
    // The adapters are sent requests whose lines end with LF alone.
    const QByteArray emptyLine = buffer.first(buffer.indexOf('\n') + 1).endsWith("\r\n") ? "\r\n\r\n" : "\n\n";
    const qsizetype headEnd = buffer.indexOf(emptyLine);
    if (headEnd < 0)
        return std::nullopt;

    HttpRequest request;
    request.head = buffer.first(headEnd);
    // With CRLF the lines still end in a CR here, which the trimming below takes off.
    QByteArrayList lines = request.head.split('\n');
    const QByteArrayList words = lines.takeFirst().trimmed().split(' ');
    request.method = words.value(0);
    std::tie(request.path, request.rawQuery) = splitAt(words.value(1), '?');
    request.version = words.value(2);
    for (const QByteArray &line : lines) {
        const auto [name, value] = splitAt(line, ':');
        // Names are stored in lower case, and lookups have to use that spelling.
        request.headers.insert(name.trimmed().toLower(), value.trimmed());
    }

    const qsizetype bodyStart = headEnd + emptyLine.size();
    // A missing or unreadable length counts as 0, so the request ends with its head.
    const qsizetype length = request.headers.value("content-length").toUInt();
    // With CRLF, a head of 100 bytes and a length of 20, the body starts at 104 and 124 bytes must
    // be there.
    if (buffer.size() < bodyStart + length)
        return std::nullopt;
    request.body = buffer.sliced(bodyStart, length);
    // What follows this request stays in the buffer for the next call.
    buffer.remove(0, bodyStart + length);
    return request;
}

HttpResponse HttpResponse::json(const QJsonValue &value, int status)
{
    // A value that is neither array nor object is written as an empty object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return {status, document.toJson(QJsonDocument::Compact), "application/json"};
}

HttpResponse HttpResponse::html(const QString &page)
{
    return {200, page.toUtf8(), "text/html; charset=utf-8"};
}

HttpResponse HttpResponse::redirect(const QString &location)
{
    return {.status = 302, .headers = {{"Location", location.toUtf8()}}};
}

QByteArray HttpResponse::toBytes() const
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Other") + "\r\n";
    bytes += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &[name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    // The header announces that the connection ends with this answer.
    return bytes + "Connection: close\r\n\r\n" + body;
}

} // namespace sim
