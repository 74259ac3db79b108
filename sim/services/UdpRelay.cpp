/*
 * Lets TCP clients send and receive UDP datagrams through ports on the relay's address. Each
 * connection gets a Client, which reads commands to open a port, close one or send from one, and
 * writes arriving datagrams back to the connection. The Client is a child of its socket and is
 * deleted with it, so the relay's list must drop it first.
 */
#include "sim/services/UdpRelay.h"

#include "sim/frame/UdpPort.h"

#include <QDataStream>
#include <QTcpSocket>

namespace sim {

/// A child of its connection.
class UdpRelay::Client : public QObject
{
public:
    Client(UdpRelay &relay, QTcpSocket *connection) : QObject(connection), socket(*connection), _relay(relay)
    {
        connect(connection, &QTcpSocket::readyRead, this, [this] {
            // One signal can bring several commands or only part of one, so this goes on until no
            // complete command is left.
            while (obeyNextCommand()) {
            }
        });
    }

    QTcpSocket &socket;
    /// The one under 0 sends when the client names no port.
    std::map<quint16, std::unique_ptr<UdpPort>> ports;

private:
    static QByteArray readShortText(QDataStream &in)
    {
        quint16 size = 0;
        in >> size;
        QByteArray text(size, '\0');
        in.readRawData(text.data(), size);
        return text;
    }

    bool obeyNextCommand()
    {
        QDataStream in(&socket);
        in.startTransaction();
        const QByteArray command = readShortText(in);
        quint32 characters = 0, port = 0, localPort = 0;
        QByteArray host, payload;
        // Any other command, even an unknown one, is read as a name followed by a 32-bit port.
        if (command == "se") {
            in >> characters;
            host = readShortText(in);
            in >> port >> localPort >> payload;
        } else {
            in >> port;
        }
        // When bytes are still missing, the transaction puts back what was read, and the next
        // signal starts the command from its beginning.
        if (!in.commitTransaction())
            return false;

        // A send leaves from the local port only if the client has opened it, and otherwise from
        // the one under 0. The character count must equal the host's length, 9 for "localhost", or
        // the command is reported.
        if (command == "li")
            open(port);
        else if (command == "cl")
            ports.erase(port);
        else if (command == "se" && characters == host.size())
            open(ports.contains(localPort) ? localPort : 0).send(payload, {addressOf(host), quint16(port)});
        else
            _relay.unexpected("the command " + command.toHex());
        return true;
    }

    static QHostAddress addressOf(const QString &host)
    {
        // QHostAddress parses numeric addresses and does not look up names.
        return host == "localhost" ? QHostAddress::LocalHost : QHostAddress(host);
    }

    UdpPort &open(quint16 number)
    {
        std::unique_ptr<UdpPort> &port = ports[number];
        if (!port) {
            port = std::make_unique<UdpPort>(_relay, number);
            connect(port.get(), &UdpPort::received, this, [this](const QByteArray &datagram) {
                // Puts a 32-bit length before the data: a datagram of 5 bytes is sent as 00 00 00
                // 05 and then those bytes.
                QDataStream(&socket).writeBytes(datagram.constData(), datagram.size());
            });
        }
        return *port;
    }

    UdpRelay &_relay;
};

UdpRelay::UdpRelay(QObject *parent) : Device("udp-relay", QHostAddress("127.0.0.19"), parent)
{
    if (!_server.listen(address(), PORT))
        throw std::runtime_error(QString("%1: %2").arg(name(), _server.errorString()).toStdString());

    connect(&_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        QTcpSocket *connection = _server.nextPendingConnection();
        // Refused connections count too.
        ++_connectionCount;
        auto *client = _clients.emplaceBack(new Client(*this, connection));
        // Connected before the refusal below, so that the abort there also takes the client off
        // the list.
        connect(connection, &QTcpSocket::disconnected, client, [this, client] {
            _clients.removeOne(client);
            // Closes the UDP ports right away, while the client itself lives on until the event
            // loop deletes its socket.
            client->ports.clear();
            client->socket.deleteLater();
        });
        if (has(Fault::Refusing))
            connection->abort();
    });
}

QList<quint16> UdpRelay::openPorts() const
{
    QList<quint16> numbers;
    for (const Client *client : _clients) {
        for (const auto &[number, port] : client->ports)
            numbers.append(number);
    }
    // A port under 0 is made for sending and has no number that a client chose.
    numbers.removeAll(0);
    std::ranges::sort(numbers);
    return numbers;
}

void UdpRelay::hangUp()
{
    // Loops over a copy, because each abort runs the disconnect handler, which removes the client
    // from the list.
    for (Client *client : QList(_clients))
        client->socket.abort();
}

void UdpRelay::sendRaw(const QByteArray &bytes)
{
    for (Client *client : std::as_const(_clients)) {
        client->socket.write(bytes);
        client->socket.flush();
    }
}

} // namespace sim
