// A home-automation gateway as the local network sees it: mDNS, zHCI, the portal and the web interface.
#pragma once

#include "sim/frame/UdpPort.h"
#include "sim/gateways/WebInterface.h"

namespace sim {

class Gateway : public Device
{
    Q_OBJECT

public:
    /// A real gateway has its portal on port 80, which only root may take.
    static constexpr quint16 PORTAL_PORT = 8880;

    struct Identity
    {
        QString serialNumber;
        QString title;
        /// The portal's user and password.
        QString accountUuid;
        QString passkey;
    };

    Gateway(const QString &name, const QHostAddress &address, Identity identity, QObject *parent = nullptr);

    Identity identity;
    /// What mDNS says about it.
    QString hostName;
    QList<QHostAddress> advertisedAddresses;
    /// False once its responder has withdrawn the service: it answers no query, while zHCI and the portal go on.
    bool announces = true;
    /// How long after a query it answers, on the platform clock.
    std::chrono::milliseconds announceDelay{};
    /// How long it takes to tell its serial number, on the platform clock: a gateway that is busy starting up.
    std::chrono::milliseconds serialNumberDelay{};
    /// Host names of its own invention, each announced in a message of its own, with the address beside it.
    QList<std::pair<QString, QHostAddress>> inventedHosts;
    /// The zHCI values, by target and key: "Network/Management.Type".
    QMap<QString, QString> values;
    /// Keys whose writes it turns down.
    QStringList lockedKeys;
    /// The body of each zHCI write.
    QByteArrayList writes;
    int queriesHeard = 0;

    HttpServer zhci;
    HttpServer portal;
    WebInterface webInterface;

private:
    void answerQuery(const QByteArray &query, const Endpoint &from);
    QByteArray answer(const QByteArray &query, const QString &host, const QList<QHostAddress> &addresses) const;
    HttpResponse read(const HttpRequest &request);
    HttpResponse write(const HttpRequest &request);
    HttpResponse logIn(const HttpRequest &request);

    UdpPort _mdns;
    int _logins = 0;
};

} // namespace sim
