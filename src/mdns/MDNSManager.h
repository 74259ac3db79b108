// The mDNS browser: a live list of the HTTP services on the local network.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "mdns/DNSEntry.h"
#include "platform/Singleton.h"

#include <optional>
#include <vector>

class QUdpSocket;

namespace mdns {

/// It asks as a plain resolver does, from a port of its own, so the answers come by unicast and it joins no group.
class MDNSManager : public QObject, public platform::Singleton<MDNSManager>
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DELAY{10};
    /// An entry that was not heard from for longer is dropped.
    static constexpr std::chrono::seconds TIMEOUT{30};
    /// Far more hosts than a home has. Anyone on the network can invent names, and each may cost a lookup.
    static constexpr qsizetype MAX_ENTRIES = 256;
    /// A few for each entry. Any host can name addresses without end, and each is kept for the time-out.
    static constexpr qsizetype MAX_ANNOUNCED_ADDRESSES = 4 * MAX_ENTRIES;

    void start();
    /// Also empties the list.
    void stop();
    bool started() const { return _socket != nullptr; }

    /// In the order in which they were first heard. Good until the next entriesChanged().
    QList<const DNSEntry *> entries() const;
    /// Whether a listed entry has the IPv4 address.
    bool isListed(const QString &address) const;
    /// Whether a listed entry has the address, or a message has named it within the time-out. An entry holds only
    /// the addresses of the last message for its host, and several hosts may send messages for the same one.
    bool isAnnounced(const QString &address) const;
    /// Whether the list, full, has turned away a new gateway-looking entry within the time-out: the gateway may be
    /// among the entries that it does not list.
    bool hasTurnedAwayGateway() const;

    /// Takes one datagram as if it had arrived.
    void receive(QByteArrayView datagram);

signals:
    /// Also when the list stops being one that has turned away a gateway-looking entry.
    void entriesChanged();

private:
    struct Heard
    {
        std::unique_ptr<DNSEntry> entry;
        platform::Clock::Duration lastTime;
    };

    friend Singleton;
    MDNSManager();

    void sendRequest();
    void readDatagrams();
    void dropSilentEntries();

    QUdpSocket *_socket = nullptr;
    common::SuspendTimer _timer{DELAY};
    std::vector<Heard> _heard;
    /// When a message last named each address. It outlasts a stop, as the times of the entries do not.
    QHash<QString, platform::Clock::Duration> _announced;
    /// When the list last turned away a new gateway-looking entry. Like the times above, it outlasts a stop.
    std::optional<platform::Clock::Duration> _gatewayTurnedAway;
};

} // namespace mdns
