// The gateways on the local network: found by the mDNS browser, and told apart by the serial numbers they report.
#pragma once

#include "mdns/MDNSManager.h"

#include <QSet>

#include <map>

namespace domvari {

/// Anyone on the network can announce a gateway and answer with a gateway's serial number, which is no secret. So a
/// serial number that several addresses claim belongs to none of them, until only one of them claims it.
class LanGateways : public QObject
{
    Q_OBJECT

public:
    /// Forgets the claims of the addresses that the browser has not heard of within its time-out, then asks each
    /// listed gateway for its serial number. Each answer counts as it arrives, so a silent gateway holds up no other.
    void match(const mdns::MDNSManager &browser, common::ZhciDAO &dao);

    /// "http://" and the IPv4 address of the gateway; empty when no address claims its serial number, or several do.
    QString addressOf(const QString &gatewayId) const;

signals:
    void matchesChanged();

private:
    struct Claim
    {
        QString serialNumber;
        /// It has answered again since its address was last listed.
        bool isConfirmed = false;
    };

    void identify(const mdns::DNSEntry &heard);
    /// An empty serial number withdraws the address's claim.
    void claim(const QString &address, const QString &serialNumber);
    /// A gateway that has moved to another address no longer answers at the old one.
    void askAgain(const QString &address);
    void decide();

    const mdns::MDNSManager *_browser = nullptr;
    common::ZhciDAO *_dao = nullptr;
    /// By "http://" and the IPv4 address that answered.
    QHash<QString, Claim> _claims;
    /// The address of each serial number that one address alone claims.
    QHash<QString, QString> _matches;
    /// The serial numbers that several addresses claim, each told once in the log.
    QSet<QString> _contested;
    /// The lookups under way, by the entry's id.
    std::map<QString, std::unique_ptr<mdns::DNSEntry>> _lookups;
    /// The addresses that are being asked again, each with the receiver of the answer.
    std::map<QString, std::unique_ptr<QObject>> _checks;
};

} // namespace domvari
