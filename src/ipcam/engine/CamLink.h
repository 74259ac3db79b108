// The engine's side of the UDP service: its open ports, the current camera's address, and the servers' addresses.
#pragma once

#include "ipcam/engine/CamPeer.h"
#include "ipcam/messages/P2PIPCamStructuredMsg.h"
#include "platform/HostResolver.h"

#include <QCache>
#include <QLoggingCategory>

namespace nativeextensions {
class UDP;
}

namespace ipcam {

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

inline constexpr quint16 BROADCAST_PORT = 10139;
inline constexpr quint16 SERVER_P2P_MASTER_PORT = 30002;
inline constexpr quint16 SERVER_P2P_SERVER_PORT = 30003;
inline constexpr quint16 SERVER_RELAY_PORT = 30004;

class CamLink
{
public:
    /// Peers choose these port numbers, so their sockets need a limit; beyond it the oldest is closed.
    static constexpr qsizetype MAX_CAM_PORTS = 16;

    CamLink();

    /// Ports that were opened before stay open.
    void listen(quint16 port);
    /// Closes the port that was listened on last.
    void close();

    const QString &currentCamIP() const { return _currentCamIP; }
    quint16 currentCamUDPPort() const { return _currentCamUDPPort; }
    /// Also listens on that port number, to which some cameras answer.
    void setCurrentCamAddress(const QString &ip, quint16 port);
    /// The local port from which camera messages leave: routers and relays let through only the one that they know.
    void setSourcePort(quint16 port) { _sourcePort = port; }

    void broadcast(const QString &text);

    template <typename Message>
    void sendToCurrentCam(const Message &message)
    {
        if (_currentCamIP.isEmpty() || _currentCamUDPPort == 0) {
            qCDebug(lcEngine).noquote() << "sendToCurrentCam(" + message.toString()
                                               + ") aborted. No current cam defined.";
            return;
        }
        qCDebug(lcEngine).noquote() << "Sending" << message.toString() << "to" << _currentCamIP << _currentCamUDPPort;
        send(message.command(), _currentCamIP, _currentCamUDPPort, _sourcePort);
    }

    /// Back on the road that a message came by: to where it came from, and from the port that it came to. A camera
    /// judges an answer by what it said to the port that the answer comes from, and one reached by two roads at once
    /// has said something else on each.
    template <typename Message>
    void answer(const Message &message, const CamPeer &peer)
    {
        if (peer.address.isEmpty())
            return sendToCurrentCam(message);
        qCDebug(lcEngine).noquote() << "Answering" << message.toString() << "to" << peer.address << peer.port << "from"
                                    << peer.localPort;
        send(message.command(), peer.address, peer.port, peer.localPort);
    }

    /// A server without a name is switched off.
    void sendToServer(const P2PIPCamStructuredMsg &message, const QString &host, quint16 port);
    /// Whether this is where requests for that host have gone.
    bool isAddressOf(const QString &host, const QString &address) const;

private:
    /// Room for the six servers of several cameras.
    static constexpr qsizetype MAX_SERVER_NAMES = 32;

    void send(const QByteArray &datagram, const QString &address, quint16 port, quint16 sourcePort);

    nativeextensions::UDP *_udp;
    quint16 _lastListenPort = 0;
    QList<quint16> _camPorts;

    QString _currentCamIP;
    quint16 _currentCamUDPPort = 0;
    quint16 _sourcePort = 0;

    QCache<QString, QString> _serverAddresses{MAX_SERVER_NAMES};
    platform::HostResolver _resolver;
};

} // namespace ipcam
