/*
 * Multicasts a PTR query for HTTP services and keeps a list of the hosts that answer. Each timer
 * tick first drops the entries that have been silent too long and then asks again. Datagrams pass
 * from the socket through readDatagrams() to receive(), which parses them and merges them into the
 * list by host id. entriesChanged() goes out only after the list has been altered, and its
 * listeners may call stop(), so code that runs after the signal must not rely on the socket or on
 * iterators into the list.
 */
#include "mdns/MDNSManager.h"

#include "mdns/DNSResponse.h"
#include "platform/ByteWriter.h"
#include "platform/NetworkInterfaces.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

#include <algorithm>

namespace mdns {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.mdns.MDNSManager")

constexpr auto ADDRESS = "224.0.0.251";
constexpr quint16 PORT = 5353;
constexpr auto SERVICE_NAME = "_http._tcp";
/// RFC 6762 allows no larger message.
constexpr qint64 MAX_DATAGRAM_SIZE = 9000;

// Writes each label behind its length and ends with a zero: "_http._tcp" becomes 5 "_http", 4
// "_tcp", 5 "local", 0.
void writeRequestName(platform::ByteWriter &writer, const QByteArray &serviceName)
{
    for (const QByteArray &label : (serviceName + ".local").split('.'))
        writer.u8(quint8(label.size())).bytes(label);
    writer.u8(0);
}

QByteArray query()
{
    constexpr quint16 TYPE_PTR = 12;
    constexpr quint16 CLASS_IN = 1;
    platform::ByteWriter writer;
    writer.zeros(4).u16(1).zeros(6); // no id, no flags, one question and nothing else
    writeRequestName(writer, SERVICE_NAME);
    return writer.u16(TYPE_PTR).u16(CLASS_IN).data();
}

} // namespace

MDNSManager::MDNSManager()
{
    // Dropping entries can lead a listener to stop the browser; sendRequest() then finds no socket
    // and returns.
    connect(&_timer, &platform::Timer::tick, this, [this] {
        dropSilentEntries();
        sendRequest();
    });
}

void MDNSManager::start()
{
    if (started())
        return;
    _socket = new QUdpSocket(this);
    // Keeps an application-wide proxy from applying to this local traffic.
    _socket->setProxy(QNetworkProxy::NoProxy);
    connect(_socket, &QUdpSocket::readyRead, this, &MDNSManager::readDatagrams);
    connect(_socket, &QUdpSocket::errorOccurred, this,
            [this] { qCCritical(lc).noquote() << "Error in MDNSManager:" << _socket->errorString(); });
    // The first request goes out at once instead of waiting for a tick.
    sendRequest();
    _timer.restart();
}

void MDNSManager::stop()
{
    if (!started())
        return;
    _timer.stop();
    _socket->disconnect(this);
    _socket->close();
    // stop() can run inside this socket's own readyRead handler, by way of an entriesChanged()
    // listener, so the object has to live until control is back in the event loop. Clearing the
    // pointer first ends the loop in readDatagrams() and makes started() false for those who hear
    // the signal below.
    std::exchange(_socket, nullptr)->deleteLater();
    qCDebug(lc) << "Socket closed";
    _heard.clear();
    emit entriesChanged();
}

QList<const DNSEntry *> MDNSManager::entries() const
{
    QList<const DNSEntry *> list;
    for (const Heard &heard : _heard)
        list.append(heard.entry.get());
    return list;
}

// A failure is logged through the socket's signal, and the next tick tries again.
void MDNSManager::sendRequest()
{
    const std::optional<platform::Lan> lan = platform::NetworkInterfaces::getInstance()->lan();
    if (!lan || !started())
        return;
    // Binding waits until there is a LAN. With no port given the system picks a free one, which
    // later requests keep using.
    if (_socket->state() != QAbstractSocket::BoundState) {
        if (!_socket->bind(QHostAddress::AnyIPv4))
            return;
        qCDebug(lc).noquote().nospace() << "Receiving on: " << _socket->localAddress().toString() << ':'
                                        << _socket->localPort();
    }
    // Set for each request, since the LAN may have changed since the last one.
    _socket->setMulticastInterface(lan->interface);
    _socket->writeDatagram(query(), QHostAddress(ADDRESS), PORT);
}

void MDNSManager::readDatagrams()
{
    // Whoever hears of a change may stop the browser.
    while (started() && _socket->hasPendingDatagrams()) {
        if (const QNetworkDatagram datagram = _socket->receiveDatagram(MAX_DATAGRAM_SIZE); datagram.isValid())
            receive(datagram.data());
    }
}

bool MDNSManager::isListed(const QString &address) const
{
    return std::ranges::any_of(_heard, [&](const Heard &heard) { return heard.entry->addresses().contains(address); });
}

bool MDNSManager::isAnnounced(const QString &address) const
{
    // Old times are purged only on a tick, so the age is checked here too: an address named 31
    // seconds ago no longer counts by itself. The list is asked as well because a full _announced
    // takes in no new address.
    const auto named = _announced.constFind(address);
    return (named != _announced.cend() && platform::Clock::current().elapsed() - *named <= TIMEOUT)
           || isListed(address);
}

bool MDNSManager::hasTurnedAwayGateway() const
{
    return _gatewayTurnedAway && platform::Clock::current().elapsed() - *_gatewayTurnedAway <= TIMEOUT;
}

void MDNSManager::receive(QByteArrayView datagram)
{
    auto entry = std::make_unique<DNSEntry>(DNSResponse::parse(datagram));
    qCDebug(lc) << "Incomming mdns message:" << entry->id();
    const platform::Clock::Duration now = platform::Clock::current().elapsed();

    // Only the host id is compared, so messages without an SRV record, whose id is empty, share
    // one entry.
    const auto known = std::ranges::find_if(_heard, [&](const Heard &heard) { return heard.entry->equals(*entry); });
    // A full list still refreshes the hosts it knows; only new ones are turned away, and their
    // addresses are not recorded either.
    if (known == _heard.end() && std::ssize(_heard) >= MAX_ENTRIES) {
        if (entry->isGateway())
            _gatewayTurnedAway = now;
        return;
    }
    for (const QString &address : entry->addresses()) {
        // When the table is full, the addresses already in it still get their new time.
        if (_announced.size() < MAX_ANNOUNCED_ADDRESSES || _announced.contains(address))
            _announced.insert(address, now);
    }
    if (known != _heard.end()) {
        // The time moves on even when nothing else differs, which keeps a steady host listed
        // without a signal. After the signal known must not be used, as a listener may have
        // cleared the list.
        known->lastTime = now;
        if (known->entry->copyPropertiersFrom(*entry))
            emit entriesChanged();
    } else {
        _heard.push_back({std::move(entry), now});
        emit entriesChanged();
    }
}

void MDNSManager::dropSilentEntries()
{
    const platform::Clock::Duration now = platform::Clock::current().elapsed();
    _announced.removeIf(
        [now](QHash<QString, platform::Clock::Duration>::iterator named) { return now - *named > TIMEOUT; });
    // The end of a refusal changes what the list may hide, much as a dropped entry does.
    const bool refusalEnded = _gatewayTurnedAway && now - *_gatewayTurnedAway > TIMEOUT;
    if (refusalEnded)
        _gatewayTurnedAway.reset();
    // The erasing stands to the left of || so that it runs even when refusalEnded is true. One
    // signal covers both changes.
    if (std::erase_if(_heard, [now](const Heard &heard) { return now - heard.lastTime > TIMEOUT; }) > 0 || refusalEnded)
        emit entriesChanged();
}

} // namespace mdns
