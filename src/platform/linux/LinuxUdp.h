// The UDP extension on Linux.
#pragma once

#include "platform/HostResolver.h"
#include "platform/UdpExtension.h"
#include "platform/linux/RestLength.h"
#include "platform/linux/UdpSocket.h"

namespace platform {

/// Every socket that sends also receives. While suspended, what arrives is dropped.
class LinuxUdp : public UdpExtension
{
public:
    void suspend() override { _suspended = true; }
    void wakeup() override { _suspended = false; }
    void dispose() override;

    void listen(quint16 port) override { open(port); }
    void close(quint16 port) override;
    void udpBroadcastIt(const QByteArray &bytes, quint16 port) override;
    void udpSendIt(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort) override;

    std::optional<QByteArray> getLastPacketReceived(QStringView id, QByteArray &buffer) override;
    quint16 getLastPacketPort() const override { return _announcedPort; }
    QString getLastError() const override { return _lastError; }

    ConnectionType getConnectionType() const override;
    QString getIPAddress() const override;
    QString getSubnetMask() const override;

    bool saveSnapshot(const Snapshot &snapshot, const QStringList &texts) override;
    bool createEMail(const QString &subject, const QString &body, const Snapshot &snapshot) override;

private:
    /// The socket of that port, opened if need be; null after a failure, which is reported.
    UdpSocket *open(quint16 port);
    void send(const QByteArray &bytes, const QHostAddress &address, quint16 port, quint16 localPort);
    void receive(UdpSocket &socket, RestLength &rest);
    /// Announces what waits, up to a cap; a read that reaches it may have left more waiting.
    RestLength::Read receiveWaiting(UdpSocket &socket);
    /// A datagram with its sender, as getLastPacketReceived() hands it over.
    QByteArray recordOf(const UdpSocket::Received &datagram, QByteArrayView payload);
    void report(int errorNumber);
    void report(const QString &kind, const QString &text);

    /// The one under port 0 sends for callers that name no open port.
    QHash<quint16, UdpSocket *> _sockets;
    HostResolver _resolver;
    bool _suspended = false;
    QString _lastError;

    UdpSocket::Batch _batch;
    std::optional<QByteArray> _announced;
    quint16 _announcedPort = 0;
    /// A stream comes from one sender, whose address need not be spelled out for each datagram.
    std::pair<quint32, QByteArray> _lastSender{0, "0.0.0.0"};
};

} // namespace platform
