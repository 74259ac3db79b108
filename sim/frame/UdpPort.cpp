/*
 * Passes datagrams between a device and its sockets, under the device's faults. Incoming ones
 * leave through received(); outgoing ones enter at send(), may wait for a delay or a successor,
 * and reach the network in write(). All sending uses the socket bound in the constructor, while
 * hear() adds sockets that only receive.
 */
#include "sim/frame/UdpPort.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace sim {

UdpPort::UdpPort(Device &device, quint16 port) : _device(device)
{
    // This comes before any hear(), which reuses the port number the system picked if 0 was asked
    // for.
    bind(_socket, device.address(), port);
    connect(&_holdLimit, &platform::Timer::tick, this, &UdpPort::releaseOvertaken);
}

// A socket that is bound to one address hears nothing else, so each shared address needs its own.
void UdpPort::hear(const QHostAddress &sharedAddress)
{
    auto *socket = new QUdpSocket(this);
    bind(*socket, sharedAddress, port());
    if (sharedAddress.isMulticast()) {
        const QNetworkInterface loopback = QNetworkInterface::interfaceFromName("lo");
        socket->joinMulticastGroup(sharedAddress, loopback);
        // _socket does the sending, so its multicast has to be kept on loopback too.
        _socket.setMulticastInterface(loopback);
    }
}

void UdpPort::bind(QUdpSocket &socket, const QHostAddress &address, quint16 port)
{
    if (!socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        throw std::runtime_error(
            QString("%1, UDP port %2: %3").arg(_device.name()).arg(port).arg(socket.errorString()).toStdString());
    connect(&socket, &QUdpSocket::readyRead, this, [this, &socket] {
        // Datagrams that a fault drops are read all the same; left in the queue, they would keep
        // this loop going.
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (datagram.isValid() && !_device.has(Fault::Silent) && !_device.has(Fault::Refusing))
                emit received(datagram.data(), {datagram.senderAddress(), quint16(datagram.senderPort())});
        }
    });
}

void UdpPort::send(const QByteArray &datagram, const Endpoint &to)
{
    if (_device.has(Fault::Silent) || _device.has(Fault::Refusing) || _device.strikes(Fault::Lossy))
        return;
    const QByteArray bytes = _device.has(Fault::Garbled) ? _device.garbled(datagram) : datagram;
    if (_device.has(Fault::Slow)) {
        platform::Timer::singleShot(Device::SLOW_DELAY, this, [this, bytes, to] { write(bytes, to); });
    } else if (!_overtaken && _device.strikes(Fault::Reordering)) {
        // With A held here, sending B writes B first and A right after it. While A waits, B isn't
        // considered for holding.
        _overtaken.emplace(bytes, to);
        _holdLimit.restart();
    } else {
        write(bytes, to);
        releaseOvertaken();
    }
}

void UdpPort::write(const QByteArray &datagram, const Endpoint &to)
{
    // Whatever a request says, the simulated home never sends beyond this machine.
    if (!to.address.isLoopback() && !to.address.isMulticast()) {
        _device.unexpected("to be asked to send to " + to.address.toString());
        return;
    }
    for (int copies = _device.strikes(Fault::Duplicating) ? 2 : 1; copies > 0; --copies)
        _socket.writeDatagram(datagram, to.address, to.port);
}

void UdpPort::releaseOvertaken()
{
    // The slot is emptied before writing, so whichever of the timer and the next send comes second
    // finds nothing to send.
    if (const auto held = std::exchange(_overtaken, std::nullopt))
        write(held->first, held->second);
}

} // namespace sim
