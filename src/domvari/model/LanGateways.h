// The gateways on the local network: found by the mDNS browser, and told apart by the serial numbers they report.
#pragma once

#include "mdns/MDNSManager.h"

#include <QSet>

#include <map>

namespace domvari {

/// Anyone on the network can announce a gateway and answer with a gateway's serial number, which is no secret. So a
/// serial number that several addresses claim belongs to none of them, until only one of them claims it; and an
/// address that claims it first is no match while another host that may claim it is still being asked, since the
/// quicker one need not be the gateway.
class LanGateways : public QObject
{
    Q_OBJECT

public:
    /// A gateway has an address or two on the local link, and answers at any of them; an entry may name sixteen.
    /// Asking a few keeps the lookups of a full browser small enough to be under way all at once.
    static constexpr qsizetype MAX_ADDRESSES_ASKED = 2;
    /// A lookup asks the addresses it asks at once, and each request is a connection, a file of the process. This
    /// many asks every entry of a full browser at the same time, so that names at addresses that never answer hold
    /// up a gateway announced after them for one zHCI time-out at most, which is shorter than a browse period; and it
    /// stays well below the thousand files that a process may keep open by default.
    static constexpr qsizetype MAX_REQUESTS = MAX_ADDRESSES_ASKED * mdns::MDNSManager::MAX_ENTRIES;
    /// Each entry of a full browser once, and once more after a change of its addresses. A host that changes its
    /// addresses without end would otherwise be asked without end; the entries left over wait for the next pass.
    static constexpr int MAX_LOOKUPS_PER_PASS = 2 * mdns::MDNSManager::MAX_ENTRIES;

    enum class Pass {
        /// Asks every listed gateway again: one that has missed its lookup, or changed its answer, is heard.
        Full,
        /// Asks only the entries whose addresses have not been asked since they were listed.
        Changes,
    };

    /// Forgets the claims of the addresses that the browser has not heard of within its time-out, then asks the
    /// listed gateways for their serial numbers. Each answer counts as it arrives, so a silent gateway holds up no
    /// other that is matched already.
    void match(const mdns::MDNSManager &browser, common::ZhciDAO &dao, Pass pass);

    /// Every gateway that is listed from now on is asked again, as after the browser has rested; the claims stand
    /// meanwhile.
    void forgetAnswers();

    /// "http://" and the IPv4 address of the gateway; empty when no address claims its serial number, or several do.
    QString addressOf(const QString &gatewayId) const;
    /// Several addresses claim the gateway's serial number, and so none of them is the gateway's.
    bool isContested(const QString &gatewayId) const;

signals:
    void matchesChanged();

private:
    struct Claim
    {
        QString serialNumber;
        /// It has answered again since its address was last listed.
        bool isConfirmed = false;
    };

    /// The entries that may claim a serial number, the newest first, each with the addresses that its lookup asks.
    QList<std::pair<const mdns::DNSEntry *, QStringList>> candidates() const;
    /// Until it has answered, an entry that is listed anew holds up every new match.
    void forgetUnlisted();
    void askDue();
    void ask(const mdns::DNSEntry &heard, const QStringList &addresses);
    /// An empty serial number withdraws the address's claim.
    void claim(const QString &address, const QString &serialNumber);
    /// A gateway that has moved to another address no longer answers at the old one.
    void askAgain(const QString &address);
    /// Some entry that may claim a serial number is being asked, or is still to be asked.
    bool isHearing() const;
    void decide();

    const mdns::MDNSManager *_browser = nullptr;
    common::ZhciDAO *_dao = nullptr;
    /// By "http://" and the IPv4 address that answered.
    QHash<QString, Claim> _claims;
    /// The address of each serial number that one address alone claims.
    QHash<QString, QString> _matches;
    /// The serial numbers that several addresses claim.
    QSet<QString> _disputed;
    /// The disputed serial numbers that the log has told of.
    QSet<QString> _contested;
    /// The serial numbers that the log has told are held back by a full list.
    QSet<QString> _heldBack;
    /// The lookups under way, by the addresses they ask, and the number of those addresses in all.
    std::map<QStringList, std::unique_ptr<mdns::DNSEntry>> _lookups;
    qsizetype _requests = 0;
    /// The addresses of the listed entries that have been asked in this pass, or are being asked, since they were last
    /// listed.
    QSet<QStringList> _asked;
    int _lookupsInPass = 0;
    /// The addresses that are being asked again, each with the receiver of the answer.
    std::map<QString, std::unique_ptr<QObject>> _checks;
};

} // namespace domvari
