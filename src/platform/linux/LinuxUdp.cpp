#include "platform/linux/LinuxUdp.h"

#include "platform/Folders.h"
#include "platform/MailComposer.h"
#include "platform/NetworkInterfaces.h"
#include "platform/PhotoLibrary.h"
#include "platform/linux/UdpSocket.h"

#include <QLoggingCategory>
#include <QSaveFile>
#include <QVarLengthArray>
#include <QtEndian>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.LinuxUdp")

/// After so many datagrams the event loop gets a turn, so that a flood cannot freeze the window.
constexpr int MAX_DATAGRAMS_PER_TURN = 128;

} // namespace

std::unique_ptr<UdpExtension> UdpExtension::createInstance()
{
    return std::make_unique<LinuxUdp>();
}

UdpSocket *LinuxUdp::open(quint16 port)
{
    if (UdpSocket *socket = _sockets.value(port))
        return socket;
    auto *socket =
        new UdpSocket(this, [this, rest = RestLength()](UdpSocket &socket) mutable { receive(socket, rest); });
    if (const int error = socket->open(port)) {
        delete socket;
        report(error);
        return nullptr;
    }
    return *_sockets.insert(port, socket);
}

void LinuxUdp::close(quint16 port)
{
    // The port is free at once, but the object lives on: its own datagram may be what led here.
    if (UdpSocket *socket = _sockets.take(port)) {
        socket->close();
        socket->deleteLater();
    }
}

void LinuxUdp::dispose()
{
    for (const quint16 port : _sockets.keys())
        close(port);
}

void LinuxUdp::udpBroadcastIt(const QByteArray &bytes, quint16 port)
{
    if (const auto lan = NetworkInterfaces::getInstance()->lan())
        send(bytes, lan->broadcast, port, port);
    else
        report(ENETUNREACH);
}

void LinuxUdp::udpSendIt(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort)
{
    _resolver.resolve(address, [=, this](const QHostAddress &resolved) {
        if (resolved.isNull())
            report("UnknownHostException", "Unknown host " + address);
        else
            send(bytes, resolved, port, localPort);
    });
}

void LinuxUdp::send(const QByteArray &bytes, const QHostAddress &address, quint16 port, quint16 localPort)
{
    if (UdpSocket *socket = open(_sockets.contains(localPort) ? localPort : 0)) {
        if (const int error = socket->send(bytes, address.toIPv4Address(), port))
            report(error);
    }
}

void LinuxUdp::receive(UdpSocket &socket, RestLength &rest)
{
    const RestLength::Read found = receiveWaiting(socket);
    // A read that stopped at the cap found a queue and no pause, though its newest datagram looks late: the socket
    // does not rest, but is read again on the event loop's next turn, as if the read had gone on.
    const auto time = found.count < MAX_DATAGRAMS_PER_TURN ? rest.after(found, RestLength::Clock::now()) : std::nullopt;
    if (time)
        socket.rest(*time);
    else
        socket.watch();
}

RestLength::Read LinuxUdp::receiveWaiting(UdpSocket &socket)
{
    const quint16 port = _sockets.key(&socket, 0);
    RestLength::Read found;
    while (found.count < MAX_DATAGRAMS_PER_TURN) {
        const int read = socket.receive(_batch);
        for (int index = 0; index < read; ++index) {
            const auto arrival = _batch.arrival(index);
            const bool isFirst = found.count + index == 0;
            found.first = isFirst ? arrival : std::min(found.first, arrival);
            found.last = isFirst ? arrival : std::max(found.last, arrival);
        }
        found.count += read;
        // All of them are taken out of the batch first: a listener may open an event loop that reads into it anew.
        QVarLengthArray<QByteArray, UdpSocket::Batch::CAPACITY> records;
        for (int index = 0; index < read; ++index)
            records.append(recordOf(_batch.received(index), _batch.datagram(index)));
        // A listener may suspend the service, or close the socket, whose later datagrams it would not have read.
        for (qsizetype index = 0; index < records.size() && !_suspended && socket.isOpen(); ++index) {
            _announced = std::move(records[index]);
            _announcedPort = port;
            // Only the newest datagram is kept, so one id serves them all.
            emit status(QStringLiteral("status"), QStringLiteral("packet-0"));
        }
        if (read < UdpSocket::Batch::CAPACITY)
            break;
    }
    return found;
}

QByteArray LinuxUdp::recordOf(const UdpSocket::Received &datagram, QByteArrayView payload)
{
    if (datagram.address != _lastSender.first)
        _lastSender = {datagram.address, QHostAddress(datagram.address).toString().toLatin1()};

    const QByteArray &sender = _lastSender.second;
    QByteArray record(8 + sender.size() + payload.size(), Qt::Uninitialized);
    char *field = record.data();
    qToBigEndian<qint32>(sender.size(), field);
    field = std::copy(sender.begin(), sender.end(), field + 4);
    qToBigEndian<qint32>(datagram.port, field);
    std::copy(payload.begin(), payload.end(), field + 4);
    return record;
}

std::optional<QByteArray> LinuxUdp::getLastPacketReceived(QStringView, QByteArray &)
{
    return std::exchange(_announced, std::nullopt);
}

void LinuxUdp::report(int errorNumber)
{
    // Callers compare the text, so it must not be translated as that of strerror() is.
    report("IOException", strerrordesc_np(errorNumber));
}

// Never from within the call that failed: its caller is not done yet.
void LinuxUdp::report(const QString &kind, const QString &text)
{
    const auto announce = [=, this] {
        _lastError = text;
        emit status("error", kind);
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

ConnectionType LinuxUdp::getConnectionType() const
{
    return NetworkInterfaces::getInstance()->lan() ? ConnectionType::Wifi : ConnectionType::Off;
}

QString LinuxUdp::getIPAddress() const
{
    return NetworkInterfaces::getInstance()->lan().value_or(Lan()).address.toString();
}

QString LinuxUdp::getSubnetMask() const
{
    return NetworkInterfaces::getInstance()->lan().value_or(Lan()).netmask.toString();
}

bool LinuxUdp::saveSnapshot(const Snapshot &snapshot, const QStringList &texts)
{
    const auto picture = snapshot.finished(texts);
    return picture && PhotoLibrary::add(snapshot.fileName(), *picture);
}

bool LinuxUdp::createEMail(const QString &subject, const QString &body, const Snapshot &snapshot)
{
    const auto picture = snapshot.finished();
    QSaveFile copy(Folders::cache().filePath(snapshot.fileName()));
    if (picture && copy.open(QIODevice::WriteOnly) && copy.write(*picture) >= 0 && copy.flush() && copy.commit()) {
        MailComposer::open(subject, body, copy.fileName());
        return true;
    }
    qCCritical(lc) << "Cannot prepare the picture for a mail:" << snapshot.path;
    return false;
}

} // namespace platform
