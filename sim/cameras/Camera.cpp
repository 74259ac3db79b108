/*
 * Plays a camera on two UDP ports, one for searches and one for everything else. Each datagram on
 * the main port passes through receive, which finds or creates the client for its endpoint and
 * then challenges it, checks its login or obeys its command. Requests for pictures only set a
 * flag, which sendPictures serves at once or when the pace timer ticks. Ending the logins clears
 * the whole client list, so that clients must start again with a challenge.
 */
#include "sim/cameras/Camera.h"

#include "sim/cameras/Firmware.h"

#include <QRegularExpression>

#include <thread>

using platform::Timer;

namespace sim {
namespace {

constexpr quint16 SEARCH_PORT = 10139;
constexpr quint16 FIRST_PORT = 20000;

quint16 portFor(const QHostAddress &address)
{
    return FIRST_PORT + address.toIPv4Address() % 256;
}

} // namespace

Camera::Camera(const Model &model, QObject *parent)
    : Device("camera-" + model.name, QHostAddress(model.address), parent), lens(model.name, model.scene), _model(model),
      _deviceId(firmware::deviceIdOf(model.mac)), _port(*this, portFor(address())), _searchPort(*this, SEARCH_PORT),
      _secrets(address().toIPv4Address()), _frameId(_secrets.generate())
{
    // Set here and not among the initializers, because factoryState needs the device id and the
    // port, which are initialized after the memory.
    memory = factoryState();
    _searchPort.hear(UdpPort::broadcastAddress());
    connect(&_searchPort, &UdpPort::received, this, &Camera::answerSearch);
    connect(&_port, &UdpPort::received, this, &Camera::receive);
    connect(&_pace, &Timer::tick, this, &Camera::sendPictures);
    connect(&_acknowledgementWait, &Timer::tick, this, &Camera::askForAcknowledgements);
    connect(&_restart, &Timer::tick, this, &Camera::endLogins);
}

CameraMemory Camera::factoryState() const
{
    return CameraMemory::factoryState(_deviceId, endpoint(), printedPassword().remove(u'-'));
}

QString Camera::label() const
{
    return QStringList{"2603" + mac().right(6), mac(), printedPassword(), "2026-03-02", "zumrak", "MT4100"}.join(u';');
}

void Camera::setPassword(const QString &password)
{
    memory.setPassword(password.toUtf8());
    // Logged-in clients have proved only the old password, so they have to log in again.
    endLogins();
}

void Camera::expectClient(const QHostAddress &address)
{
    if (!_admitted.contains(address))
        _admitted.append(address);
    // Forgets clients at this address whatever their port, so that the new one starts with neither
    // a login nor a secret.
    _clients.removeIf([&](const Client &client) { return client.endpoint.address == address; });
}

void Camera::answerSearch(const QByteArray &text, const Endpoint &from)
{
    // Both texts are accepted, but only the query gets an answer, and only from a camera on the
    // Lan road.
    if (text != padded("uicam query", 12) && text != padded("Wakeup", 7))
        unexpected("the broadcast " + text.toHex());
    else if (text.startsWith("uicam") && road() == Road::Lan)
        _searchPort.send(memory.searchAnswer(_model.firmware), from);
}

void Camera::receive(const QByteArray &datagram, const Endpoint &from)
{
    // Drops the datagram silently, as a router does that has not been opened for this address.
    if (road() != Road::Lan && !_admitted.contains(from.address))
        return;
    const std::optional<Packet> packet = Packet::parse(datagram);
    if (!packet)
        return unexpected("the datagram " + datagram.left(16).toHex());

    Client &client = clientAt(from);
    const QByteArray punch = "GET /cmmd=52&username=" + _deviceId.left(8).toLatin1() + "& HTTP/1.1\r\n\r\n";
    // A punch with any other body falls through to the report of an unexpected message.
    if (packet->type == Packet::Punch && packet->body == punch) {
        send(*packet, client);
        send(*packet, client);
    } else if (packet->type == Packet::ChallengeAnswer) {
        checkLogin(client, packet->body);
    } else if (packet->type != Packet::Command) {
        unexpected(QString("a message of type %1").arg(packet->type));
    } else if (packet->body.isEmpty()) {
        // An empty command acknowledges a picture. It must name the latest one: while frame 8 is
        // awaited, an answer for frame 7 changes nothing. It is handled before the login check, so
        // it never draws a challenge.
        if (client.unacknowledgedFrame == packet->frame)
            client.unacknowledgedFrame.reset();
    } else if (!client.loggedIn || packet->body == "GET /cmmd=2D05 HTTP/1.1\r\n\r\n") {
        // A client that is already logged in can ask for a challenge too, and stays logged in
        // meanwhile.
        challenge(client);
    } else {
        obey(client, packet->body);
    }
}

Camera::Client &Camera::clientAt(const Endpoint &endpoint)
{
    const auto now = platform::Clock::current().elapsed();
    // Expired logins go before the search, so a client that returns after 5001 ms gets a fresh
    // entry and is challenged, while one at exactly 5000 ms is still known. The reference returned
    // points into the list and holds only until clients are next added or removed.
    _clients.removeIf([&](const Client &client) { return client.loggedIn && now - client.lastHeard > LOGIN_LIFETIME; });
    const auto known = std::ranges::find(_clients, endpoint, &Client::endpoint);
    Client &client = known != _clients.end() ? *known : _clients.emplaceBack(Client{endpoint});
    client.lastHeard = now;
    return client;
}

// A client keeps its secret, so it does not matter which of two challenges it answers.
void Camera::challenge(Client &client)
{
    while (client.secret.size() < 8)
        client.secret.append(char(_secrets.bounded(256)));
    send({Packet::Challenge, firmware::challengeFor(client.secret, _secrets)}, client);
}

void Camera::checkLogin(Client &client, const QByteArray &answer)
{
    // There is nothing to check the answer against if the client was forgotten after its
    // challenge, so it gets a new one.
    if (client.secret.isEmpty())
        return challenge(client);
    // A wrong answer also ends a login that the client already had.
    client.loggedIn = firmware::provesPassword(answer, client.secret, memory.password());
    ++(client.loggedIn ? logins : refusedLogins);
    send({client.loggedIn ? Packet::LoginAccepted : Packet::LoginRefused}, client);
}

void Camera::obey(Client &client, const QByteArray &command)
{
    if (command == "GET /image.jpg") {
        client.wantsPicture = true;
        // While the pace timer runs, the request waits for its tick, and further ones before that
        // add nothing to the flag. A tick that finds no request does not start the timer again, so
        // the next request is served at once.
        if (!_pace.running())
            sendPictures();
    } else if (command == "GET /cmmd=2A.cgi HTTP/1.1\r\n\r\n") {
        send({Packet::Parameters, memory.parameterPage()}, client);
    } else if (command == "GET /cmmd=1C02&1C01 HTTP/1.1\r\n\r\n") {
        ++resets;
        // The memory changes now, but the logins last until the restart timer ticks.
        memory = factoryState();
        _restart.restart();
    } else {
        write(client, command);
    }
}

void Camera::write(const Client &client, const QByteArray &command)
{
    const QRegularExpression form("\\AGET /cmmd=34([0-9A-F]{1024}) HTTP/1.1\r\n\r\n\\z");
    // 1024 hexadecimal digits make 512 bytes. A command that does not match as a whole captures
    // nothing, so the empty bytes also catch commands that obey does not know.
    const CameraMemory written{QByteArray::fromHex(form.match(QString::fromLatin1(command)).captured(1).toLatin1())};
    if (written.bytes.isEmpty())
        return unexpected("the command " + command.left(14));
    // Checked before anything changes, so a refused write leaves the memory, the count and the
    // logins as they were.
    if (!memory.hasSameIdentity(written))
        return unexpected("a write that changes more than the settings");
    ++writes;
    memory = written;
    send({Packet::Saved}, client);
    _restart.restart();
}

void Camera::sendPictures()
{
    for (Client &client : _clients) {
        if (!std::exchange(client.wantsPicture, false))
            continue;
        // Replaces the number of an earlier picture that was never acknowledged, which is then no
        // longer asked for.
        client.unacknowledgedFrame = ++_frameId;
        // On a schedule, so that a late wake-up does not spread the picture further.
        auto due = std::chrono::steady_clock::now();
        const QList<QByteArray> datagrams = firmware::frameOf(lens.shoot(memory.picture()), _frameId, _deviceId);
        for (const QByteArray &datagram : datagrams) {
            // With a spacing of 100 µs the datagrams are due at 0, 100 and 200; if the second goes
            // out at 130, the third is still due at 200. A time already past does not sleep.
            if (datagramSpacing.count() > 0)
                std::this_thread::sleep_until(due);
            // Comparing addresses finds the last element without an index; it works because the
            // list is const and so is not copied by last().
            if (&datagram == &datagrams.last())
                emit sendingLastDatagram();
            _port.send(datagram, client.endpoint);
            due += datagramSpacing;
        }
        _acknowledgementWait.restart();
        // An interval of zero leaves the timer stopped, so each request is answered as soon as it
        // arrives.
        if (_pace.delay().count() > 0)
            _pace.restart();
    }
}

void Camera::askForAcknowledgements()
{
    for (const Client &client : std::as_const(_clients)) {
        // Asks only about pictures still outstanding; the query carries the frame number and no
        // body.
        if (client.unacknowledgedFrame)
            send({Packet::FrameQuery, {}, *client.unacknowledgedFrame}, client);
    }
}

} // namespace sim
