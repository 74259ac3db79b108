// The IP side of a simulated adapter: it answers discovery, and serves its status document, its web page and zHCI.
#pragma once

#include "sim/frame/HttpServer.h"
#include "sim/frame/UdpPort.h"

namespace sim {

class Powerline;
struct Adapter;

class AdapterHost : public Device
{
    Q_OBJECT

public:
    static constexpr quint16 DISCOVERY_PORT = 19375;
    /// How much later an adapter answers that is not the one at the router.
    static constexpr std::chrono::milliseconds MAINS_DELAY{200};

    AdapterHost(const QString &name, const QHostAddress &address, Adapter &adapter, Powerline &network);

    QByteArray hello() const;

    UdpPort discovery{*this, DISCOVERY_PORT};
    HttpServer web{*this};
    HttpServer zhci{*this};
    /// Answers every set message with the key that failed.
    bool refusesChanges = false;

private:
    void answerDiscovery(const QByteArray &datagram, const Endpoint &from);
    HttpResponse statusDocument() const;
    HttpResponse answerQuery(const HttpRequest &request);
    void answerSet(const HttpRequest &request, QTcpSocket *socket);

    Adapter &_adapter;
    Powerline &_network;
};

} // namespace sim
