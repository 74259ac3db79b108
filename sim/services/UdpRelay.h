// The cloud's UDP relay: it sends and receives datagrams for clients that are connected over TCP.
#pragma once

#include "sim/frame/Device.h"

#include <QTcpServer>

namespace sim {

/// Each client has UDP ports of its own on the relay's address, until it leaves. A refusing relay hangs up at once; the
/// other faults strike the datagrams that it sends.
class UdpRelay : public Device
{
public:
    static constexpr quint16 PORT = 3108;

    explicit UdpRelay(QObject *parent = nullptr);

    /// How many connections it has accepted so far.
    int connectionCount() const { return _connectionCount; }
    /// The ports that clients have asked to listen on, in rising order.
    QList<quint16> openPorts() const;

    void hangUp();
    /// Sends the bytes to every client as they are, without a frame around them.
    void sendRaw(const QByteArray &bytes);

private:
    class Client;

    /// Before the server, whose connections take themselves off this list when they end with it.
    QList<Client *> _clients;
    QTcpServer _server;
    int _connectionCount = 0;
};

} // namespace sim
