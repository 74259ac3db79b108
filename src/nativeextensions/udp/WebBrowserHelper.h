// Stands in for a missing UDP extension: it has the cloud's relay send and receive, over one TCP connection.
#pragma once

#include "nativeextensions/udp/RelayFrames.h"
#include "nativeextensions/udp/UDPEvents.h"
#include "platform/Timer.h"
#include "platform/UdpExtension.h"

#include <QTcpSocket>

#include <set>

namespace nativeextensions {

/// Datagrams are dropped while there is no connection; the open ports are announced on each new one. Broadcasts and
/// pictures cannot be relayed. Without the setting `relay.host` it does nothing at all.
class WebBrowserHelper : public platform::UdpExtension
{
    Q_OBJECT

public:
    static constexpr quint16 RELAY_PORT = 3108;

    explicit WebBrowserHelper(QObject *parent = nullptr);
    ~WebBrowserHelper() override;

    void dispose() override;
    void listen(quint16 port) override;
    void close(quint16 port) override;
    void udpBroadcastIt(const QByteArray &, quint16) override { }
    void udpSendIt(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort) override;

signals:
    void data(const nativeextensions::SocketDataEvent &event);

private:
    void connectToRelay();
    void onStateChanged(QAbstractSocket::SocketState state);
    void read();
    void write(const QByteArray &frame);

    QString _host;
    QTcpSocket _socket;
    RelayFrames::Reader _reader;
    std::set<quint16> _openPorts;

    platform::Timer _retry;
    platform::Timer::Duration _nextDelay;
    platform::Timer::Duration _attemptBegan{};
};

} // namespace nativeextensions
