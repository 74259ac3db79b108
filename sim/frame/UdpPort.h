// A device's UDP port, under the device's faults.
#pragma once

#include "sim/frame/Device.h"

#include "platform/Timer.h"

#include <QUdpSocket>

namespace sim {

struct Endpoint
{
    QHostAddress address;
    quint16 port = 0;

    bool operator==(const Endpoint &other) const { return address == other.address && port == other.port; }
};

class UdpPort : public QObject
{
    Q_OBJECT

public:
    static QHostAddress broadcastAddress() { return QHostAddress("127.255.255.255"); }

    /// Binds to the device's address, sharing the port number with the application; 0 takes any free port.
    explicit UdpPort(Device &device, quint16 port = 0);

    /// Also receives what is sent to this port of the broadcast address or of a multicast group, on loopback.
    void hear(const QHostAddress &sharedAddress);

    quint16 port() const { return _socket.localPort(); }
    void send(const QByteArray &datagram, const Endpoint &to);

signals:
    void received(const QByteArray &datagram, const sim::Endpoint &from);

private:
    void bind(QUdpSocket &socket, const QHostAddress &address, quint16 port);
    void write(const QByteArray &datagram, const Endpoint &to);
    void releaseOvertaken();

    Device &_device;
    QUdpSocket _socket;
    std::optional<std::pair<QByteArray, Endpoint>> _overtaken;
    /// Lets a held datagram go when no other follows it.
    platform::Timer _holdLimit{std::chrono::milliseconds(20), 1};
};

} // namespace sim
