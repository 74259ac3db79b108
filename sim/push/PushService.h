// Stands in for the platforms' push services: it gives each device a token and passes notifications on to it.
#pragma once

#include "sim/frame/HttpServer.h"

#include <QPointer>

namespace sim {

/// `POST /send` with a notification as its body sends it to every device.
class PushService : public Device
{
    Q_OBJECT

public:
    static constexpr quint16 PORT = 8112;

    explicit PushService(QObject *parent = nullptr);

    QUrl url() const { return _server.url(); }
    /// Where a service that another process runs takes notifications.
    static QUrl sendUrl();

    /// To every device. One that is not listening gets it when it next announces itself.
    void send(const QByteArray &notification);

    QStringList tokens() const { return _devices.keys(); }
    bool isListening(const QString &token) const { return _devices.value(token).stream; }

private:
    struct Subscriber
    {
        QStringList waiting;
        QPointer<QTcpSocket> stream;
    };

    HttpResponse announce(const HttpRequest &request);
    void listen(const HttpRequest &request, QTcpSocket *socket);

    HttpServer _server{*this, PORT};
    QMap<QString, Subscriber> _devices;
};

} // namespace sim
