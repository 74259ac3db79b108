/*
 * Opens and closes the local UDP ports and sends the engine's messages to the broadcast port, the
 * current camera or a named server. A server request passes through the resolver first, and the
 * address it went to is kept under the host name, so that isAddressOf() can later match the sender
 * of an answer. The current camera's address has to be set before anything can be sent to it.
 */
#include "ipcam/engine/CamLink.h"

#include "nativeextensions/udp/UDP.h"

using nativeextensions::UDP;

namespace ipcam {

Q_LOGGING_CATEGORY(lcEngine, "de.zumrak.ipcam.IPCamEngine")

CamLink::CamLink() : _udp(UDP::getInstance())
{
    if (!UDP::isSupported()) {
        throw std::runtime_error(
            "Can't initialyze IPCamEngine because UDP native extension is not supported on this system.");
    }
}

void CamLink::listen(quint16 port)
{
    if (port == 0 || port == _lastListenPort)
        return;
    _lastListenPort = port;
    _udp->listen(port);

    const bool isOwnPort = port == BROADCAST_PORT || (port >= SERVER_P2P_MASTER_PORT && port <= SERVER_RELAY_PORT);
    if (isOwnPort)
        return;
    // Moving a known port to the end keeps the list in order of last use, so a 17th different port
    // closes the one listened on longest ago.
    _camPorts.removeOne(port);
    _camPorts.append(port);
    if (_camPorts.size() > MAX_CAM_PORTS)
        _udp->close(_camPorts.takeFirst());
}

void CamLink::close()
{
    // The exchange zeroes the remembered port. Otherwise listen() would take the same port number
    // for one still open and return early.
    if (_lastListenPort != 0)
        _udp->close(std::exchange(_lastListenPort, 0));
}

void CamLink::setCurrentCamAddress(const QString &ip, quint16 port)
{
    _currentCamIP = ip;
    _currentCamUDPPort = port;
    listen(port);
}

void CamLink::broadcast(const QString &text)
{
    qCDebug(lcEngine) << "Broadcasting" << text << "to port" << BROADCAST_PORT;
    _udp->udpBroadcast(text, BROADCAST_PORT);
}

void CamLink::sendToServer(const P2PIPCamStructuredMsg &message, const QString &host, quint16 port)
{
    if (host.isEmpty())
        return;
    // Resolved first, so that the answer cannot come before we know from where to expect it.
    _resolver.resolve(host, [=, this](const QHostAddress &address) {
        qCDebug(lcEngine).noquote() << "Sending" << message.toString() << "to" << host << port;
        const QString target = address.isNull() ? host : address.toString();
        // The cache owns this string and deletes it when the entry is replaced or dropped.
        _serverAddresses.insert(host, new QString(target));
        send(message.command(), target, port, 0);
    });
}

bool CamLink::isAddressOf(const QString &host, const QString &address) const
{
    const QString *resolved = _serverAddresses.object(host);
    return address == (resolved ? *resolved : host);
}

void CamLink::send(const QByteArray &datagram, const QString &address, quint16 port, quint16 sourcePort)
{
    _udp->udpSendBA(datagram, address, port, sourcePort);
}

} // namespace ipcam
