// The gateways on the local network: found by the mDNS browser, and told apart by the serial numbers they report.
#pragma once

#include "mdns/MDNSManager.h"

#include <map>

namespace domvari {

class LanGateways : public QObject
{
    Q_OBJECT

public:
    /// Drops the matches that are older than the browser's time-out and no longer in its list, then asks each listed
    /// gateway for its serial number. Each answer counts as it arrives, so a silent gateway holds up no other.
    void match(const mdns::MDNSManager &browser, common::ZhciDAO &dao);

    /// "http://" and the IPv4 address of the gateway; empty when it has no match.
    QString addressOf(const QString &gatewayId) const;

signals:
    void matchesChanged();

private:
    struct Match
    {
        QString id;
        QString address;
        platform::Clock::Duration timestamp;
    };

    void identify(const mdns::DNSEntry &heard, common::ZhciDAO &dao);

    /// By serial number.
    QHash<QString, Match> _matches;
    /// The lookups under way, by the entry's id.
    std::map<QString, std::unique_ptr<mdns::DNSEntry>> _lookups;
};

} // namespace domvari
