// The gateways on the local network: found by the mDNS browser, and told apart by the serial numbers they report.
#pragma once

#include "mdns/DNSEntry.h"

#include <map>

namespace domvari {

class LanGateways : public QObject
{
    Q_OBJECT

public:
    /// Drops the matches that are older than the browser's time-out, then asks each gateway that the browser lists for
    /// its serial number. Each answer counts as it arrives, so a silent gateway holds up no other.
    void match(common::ZhciDAO &dao);

    /// "http://" and the IPv4 address of the gateway; empty when it has no match.
    QString addressOf(const QString &gatewayId) const;

signals:
    void matchesChanged();

private:
    struct Match
    {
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
