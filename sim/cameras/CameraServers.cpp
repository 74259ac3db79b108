/*
 * Answers the requests by which a client finds a camera from outside. CameraServer checks a
 * datagram, looks up the camera and hands both to the subclass's answer(). The master names the
 * other servers, the punch server tells the client where the camera is, and the relay opens a port
 * of its own for the camera and forwards traffic there.
 */
#include "sim/cameras/CameraServers.h"

#include <QtEndian>

namespace sim {
namespace {

constexpr quint16 FIRST_CHANNEL_PORT = 31000;

QByteArray addressBody(const QByteArray &username, const Endpoint &endpoint)
{
    QByteArray body = padded(username, 26);
    qToLittleEndian(endpoint.address.toIPv4Address(), body.data() + 20);
    qToLittleEndian(endpoint.port, body.data() + 24);
    return body;
}

} // namespace

CameraServer::CameraServer(const QString &name, const QString &address, quint16 port, Packet::Type request,
                           QObject *parent)
    : Device(name, QHostAddress(address), parent), _port(*this, port), _request(request)
{
    connect(&_port, &UdpPort::received, this, &CameraServer::receive);
}

void CameraServer::receive(const QByteArray &datagram, const Endpoint &from)
{
    const QByteArray firstHalf = datagram.mid(12, 8);
    const QByteArray secondHalf = datagram.mid(32, 8);
    const QByteArray repeated = _request == Packet::MasterRequest ? QByteArray() : secondHalf.left(4);
    // Building the only acceptable datagram and comparing it whole checks header, length and zero
    // padding at once. A mismatch is reported and not counted in requests.
    if (datagram != Packet{_request, padded(firstHalf, 16) + padded(repeated, 4) + padded(secondHalf, 20)}.toBytes())
        return unexpected("the datagram " + datagram.left(64).toHex());

    ++requests;
    const QList<Camera *> cameras = parent()->findChildren<Camera *>();
    const auto camera = std::ranges::find(cameras, QString(firstHalf + secondHalf), &Camera::deviceId);
    answer(camera == cameras.end() ? nullptr : *camera, firstHalf, from);
}

MasterServer::MasterServer(const QString &name, const QString &address, QList<const Device *> servers, QObject *parent)
    : CameraServer(name, address, 30002, Packet::MasterRequest, parent), _servers(std::move(servers))
{ }

void MasterServer::answer(Camera *camera, const QByteArray &username, const Endpoint &client)
{
    QByteArray body = padded(username, 20);
    // An unknown camera gets an answer of the same length, with the address fields left zero.
    for (const Device *server : std::as_const(_servers))
        body += padded(camera ? server->address().toString().toLatin1() : QByteArray(), 40);
    send({Packet::MasterAnswer, body}, client);
}

PunchServer::PunchServer(const QString &name, const QString &address, QObject *parent)
    : CameraServer(name, address, 30003, Packet::PunchRequest, parent)
{ }

void PunchServer::answer(Camera *camera, const QByteArray &username, const Endpoint &client)
{
    // The client first learns its own address as seen from here, even if the punching then fails.
    send({Packet::PunchAddress, addressBody({}, client)}, client);
    if (!camera || camera->road() == Camera::Road::Relay)
        return send({Packet::PunchFailed}, client);
    // A firewalled camera is not told of the client, although the client still gets the camera's
    // address.
    if (camera->road() != Camera::Road::Firewalled)
        camera->expectClient(client.address);
    send({Packet::PunchAddress, addressBody(username, camera->endpoint())}, client);
}

RelayServer::RelayServer(const QString &name, const QString &address, QObject *parent)
    : CameraServer(name, address, 30004, Packet::RelayRequest, parent)
{ }

void RelayServer::answer(Camera *camera, const QByteArray &username, const Endpoint &client)
{
    // A camera that is switched off has no line to the relay.
    if (!camera || camera->has(Fault::Silent))
        return;
    // The camera will hear from the relay's address, not from the client's.
    camera->expectClient(address());
    send({Packet::RelayAddress, addressBody(username, {address(), channelTo(*camera).port()})}, client);
}

const UdpPort &RelayServer::channelTo(const Camera &camera)
{
    // The port is worked out before the insertion, so the first camera gets 31000 and the second
    // 31001. A std::map never moves its entries, which keeps the reference in the lambda below
    // valid.
    const auto [entry, isNew] = _channels.try_emplace(&camera, *this, FIRST_CHANNEL_PORT + _channels.size());
    UdpPort &channel = entry->second;
    const auto carry = [&, client = Endpoint()](const QByteArray &datagram, const Endpoint &from) mutable {
        if (from == camera.endpoint())
            return channel.send(datagram, client);
        client = from;
        // A confirmation goes back to its sender instead of on to the camera.
        const bool isForTheRelay = datagram == Packet{Packet::RelayConfirmation}.toBytes();
        channel.send(datagram, isForTheRelay ? client : camera.endpoint());
    };
    // A second connection for the same camera would forward each datagram twice.
    if (isNew)
        connect(&channel, &UdpPort::received, this, carry);
    return channel;
}

} // namespace sim
