/*
 * Keeps an entry for each device token and passes notifications on to it. A device announces
 * itself to get its token and whatever is waiting, then holds a GET request open, over which later
 * notifications arrive as lines. Sending uses that stream if there is one, and the waiting list
 * otherwise.
 */
#include "sim/push/PushService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>

namespace sim {
namespace {

constexpr auto ADDRESS = "127.0.0.15";

void write(QTcpSocket &stream, const QByteArray &notification)
{
    // A line break inside the notification becomes %0A, so a bare one always marks the end.
    stream.write(notification.toPercentEncoding() + '\n');
}

} // namespace

PushService::PushService(QObject *parent) : Device("push", QHostAddress(ADDRESS), parent)
{
    _server.route("POST", "/devices", [this](const HttpRequest &request) { return announce(request); });
    _server.routeRaw("GET", "/devices/*/notifications",
                     [this](const HttpRequest &request, QTcpSocket *socket) { listen(request, socket); });
    _server.route("POST", "/send", [this](const HttpRequest &request) {
        send(request.body);
        return HttpResponse{200, QByteArray::number(_devices.size())};
    });
}

QUrl PushService::sendUrl()
{
    return QUrl(QString("http://%1:%2/send").arg(ADDRESS).arg(PORT));
}

void PushService::send(const QByteArray &notification)
{
    for (Subscriber &device : _devices) {
        // The pointer turns null when the socket is destroyed, and the device's notifications wait
        // again from then on.
        if (device.stream)
            write(*device.stream, notification);
        else
            device.waiting.append(notification);
    }
}

HttpResponse PushService::announce(const HttpRequest &request)
{
    const QJsonObject device = request.json();
    // Both sides are true for Android without a sender id, and both false for another system with
    // one. Either is reported, but the device is still answered.
    if (device["system"].toString().startsWith("AND") == device["senderId"].toString().isEmpty())
        unexpected("a sender id from anything but Android, or none from Android");

    QString token = device["token"].toString();
    // Entries are never removed, so the count gives a fresh number: after two devices comes
    // push-token-3.
    if (!_devices.contains(token))
        token = QString("push-token-%1").arg(_devices.size() + 1);
    // Taking the list out leaves it empty, so listen does not deliver the same notifications
    // again.
    const QStringList waiting = std::exchange(_devices[token].waiting, {});
    return HttpResponse::json(QJsonObject{{"token", token}, {"waiting", QJsonArray::fromStringList(waiting)}});
}

void PushService::listen(const HttpRequest &request, QTcpSocket *socket)
{
    const auto device = _devices.find(request.wildcards.first());
    if (device == _devices.end()) {
        unexpected("a token that it never gave out");
        socket->abort();
        return;
    }
    device->stream = socket;
    // Without a content length, the body lasts until the connection closes, which leaves room for
    // later notifications.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    for (const QString &notification : std::exchange(device->waiting, {}))
        write(*socket, notification.toUtf8());
}

} // namespace sim
