// The native side of the UDP extension: sockets, and the two picture services that ship with them.
#pragma once

#include "platform/ConnectionType.h"
#include "platform/Extension.h"
#include "platform/Snapshot.h"

#include <QObject>

#include <optional>

namespace platform {

class UdpExtension : public QObject, public Extension<UdpExtension>
{
    Q_OBJECT

public:
    static constexpr auto ID = "de.zumrak.nativeExtensions.UDP";
    static std::unique_ptr<UdpExtension> createInstance();

    /// False when the extension cannot work here.
    virtual bool initMe() { return true; }
    virtual bool isSupported() const { return true; }
    virtual void suspend() { }
    virtual void wakeup() { }
    /// Closes every socket.
    virtual void dispose() { }

    virtual void listen(quint16 port) = 0;
    virtual void close(quint16 port) = 0;
    virtual void udpBroadcastIt(const QByteArray &bytes, quint16 port) = 0;
    virtual void udpSendIt(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort) = 0;

    /// Hands over an announced datagram with its sender, in either of two records:
    /// - as the answer: the address's length (32 bits), the address, the port (32 bits), the payload; big-endian;
    /// - in the buffer: the address's length (8 bits), a spare byte, the address, the port (16 bits, little-endian),
    ///   the payload.
    virtual std::optional<QByteArray> getLastPacketReceived(QStringView /*id*/, QByteArray & /*buffer*/) { return {}; }
    /// The port, as listened on, that the datagram handed over last came to: 0 for the socket that sends for callers
    /// that name no open port, and for an extension that cannot tell.
    virtual quint16 getLastPacketPort() const { return 0; }
    virtual QString getLastError() const { return {}; }

    virtual ConnectionType getConnectionType() const { return ConnectionType::Unset; }
    virtual QString getIPAddress() const { return {}; }
    virtual QString getSubnetMask() const { return {}; }

    virtual bool saveSnapshot(const Snapshot & /*snapshot*/, const QStringList & /*texts*/) { return false; }
    virtual bool createEMail(const QString & /*subject*/, const QString & /*body*/, const Snapshot & /*snapshot*/)
    {
        return true;
    }

signals:
    /// The code "status" announces a datagram, with a prefix, "-" and its id as the level; it must be fetched at once.
    /// The code "error" has the kind of error as the level, and getLastError() has its text.
    void status(const QString &code, const QString &level);
};

} // namespace platform
