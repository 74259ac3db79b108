#include "domvari/model/LanGateways.h"

#include "common/dao/command/ZhciCommand.h"
#include "mdns/LocalLink.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

using mdns::DNSEntry;
using mdns::LocalLink;
using mdns::MDNSManager;

namespace domvari {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.domvari.LanGateways")

static_assert(common::ZhciCommand::REQUEST_TIMEOUT <= MDNSManager::DELAY,
              "names at addresses that never answer would hold up a gateway for longer than a browse period");

QString hostOf(const QString &address)
{
    return QUrl(address).host();
}

} // namespace

void LanGateways::match(const MDNSManager &browser, common::ZhciDAO &dao, Pass pass)
{
    _browser = &browser;
    _dao = &dao;
    // A gateway answers over zHCI also after its announcements have stopped: only the browser can tell that it left.
    _claims.removeIf([&](QHash<QString, Claim>::iterator claim) { return !browser.isAnnounced(hostOf(claim.key())); });
    if (pass == Pass::Full)
        forgetAnswers();
    forgetUnlisted();
    askDue();
    decide();
}

// A lookup under way is not made twice at once; once it has ended, its entry is asked again, since its question was
// put before the answers were forgotten.
void LanGateways::forgetAnswers()
{
    _asked.clear();
    _lookupsInPass = 0;
}

// An entry that has gone, or has named other addresses since, is asked again when it is listed again: also one whose
// lookup was under way when it went, once that lookup has ended, since its question was put before the entry came
// back and may fail or come too late to claim anything.
void LanGateways::forgetUnlisted()
{
    QSet<QStringList> listed;
    for (const auto &[entry, addresses] : candidates())
        listed.insert(addresses);
    _asked.removeIf([&](const QStringList &addresses) { return !listed.contains(addresses); });
}

QList<std::pair<const DNSEntry *, QStringList>> LanGateways::candidates() const
{
    QList<std::pair<const DNSEntry *, QStringList>> found;
    const LocalLink link;
    const QList<const DNSEntry *> entries = _browser->entries();
    // The newest first: names that were heard earlier, however many, do not keep a gateway waiting for its lookup.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (!(*entry)->isGateway())
            continue;
        QStringList addresses = (*entry)->addresses();
        addresses.removeIf([&](const QString &address) { return !link.contains(address); });
        addresses.sort();
        addresses.removeDuplicates();
        addresses.resize(std::min(addresses.size(), MAX_ADDRESSES_ASKED));
        if (!addresses.isEmpty())
            found.append({*entry, addresses});
    }
    return found;
}

void LanGateways::askDue()
{
    for (const auto &[entry, addresses] : candidates()) {
        if (_asked.contains(addresses) || _lookups.contains(addresses))
            continue;
        if (_requests + addresses.size() > MAX_REQUESTS || _lookupsInPass >= MAX_LOOKUPS_PER_PASS)
            return;
        ask(*entry, addresses);
    }
}

// Names that share their addresses share the lookup: a host that invents names costs one lookup for all of them.
// Nor is a lookup given up when its entry names other addresses: two hosts that announce the same name take turns in
// its entry, and the second would otherwise end the lookup of the first every time, before that one could answer.
void LanGateways::ask(const DNSEntry &heard, const QStringList &addresses)
{
    auto entry = std::make_unique<DNSEntry>();
    DNSEntry &asking = *entry;
    asking.copyPropertiersFrom(heard);
    const common::Token token = asking.loadSerialNumber(*_dao, MAX_ADDRESSES_ASKED);
    _asked.insert(addresses);
    ++_lookupsInPass;
    if (!token)
        return;
    _requests += addresses.size();
    _lookups[addresses] = std::move(entry);

    const auto finish = [this, addresses](const auto &) {
        const std::unique_ptr<DNSEntry> identified = std::move(_lookups.extract(addresses).mapped());
        _requests -= addresses.size();
        // A lookup that has failed changes nothing.
        if (!identified->address().isEmpty())
            claim(identified->address(), identified->serialNumber());
        forgetUnlisted();
        askDue();
        decide();
    };
    token->addResponder(&asking, finish, finish);
}

void LanGateways::claim(const QString &address, const QString &serialNumber)
{
    if (serialNumber.isEmpty())
        _claims.remove(address);
    else if (_browser->isAnnounced(hostOf(address))) // its entry may have gone while it was asked
        _claims[address] = {serialNumber};
}

void LanGateways::askAgain(const QString &address)
{
    const auto finish = [this, address](const QString &serialNumber) {
        const std::unique_ptr<QObject> asked = std::move(_checks.extract(address).mapped());
        if (const auto claim = _claims.find(address); claim != _claims.end()) {
            if (claim->serialNumber == serialNumber)
                claim->isConfirmed = true;
            else
                _claims.erase(claim);
        }
        decide();
    };
    auto receiver = std::make_unique<QObject>();
    _dao->getSerialNumber({address})->addResponder(
        receiver.get(),
        [finish](const common::ResultEvent &event) {
            finish(DNSEntry::serialNumberOf(event.result.toJsonObject()["result"].toVariant().toString()));
        },
        [finish](const common::FaultEvent &) { finish({}); });
    _checks[address] = std::move(receiver);
}

bool LanGateways::isHearing() const
{
    // A gateway that the full list turned away is not asked at all, and may claim any serial number.
    if (!_lookups.empty() || _browser->hasTurnedAwayGateway())
        return true;
    const auto candidates = this->candidates();
    return std::ranges::any_of(candidates,
                               [this](const auto &candidate) { return !_asked.contains(candidate.second); });
}

void LanGateways::decide()
{
    QHash<QString, QStringList> claimants;
    for (auto claim = _claims.begin(); claim != _claims.end(); ++claim) {
        if (_browser->isListed(hostOf(claim.key())))
            claim->isConfirmed = false;
        claimants[claim->serialNumber].append(claim.key());
    }

    const bool isHearing = this->isHearing();
    QHash<QString, QString> matches;
    QSet<QString> disputed;
    for (auto [serialNumber, addresses] : claimants.asKeyValueRange()) {
        if (addresses.size() == 1) {
            // A match stays while the others are asked again; a new one waits for all of them.
            if (isHearing && _matches.value(serialNumber) != addresses.first()) {
                if (_browser->hasTurnedAwayGateway() && !_heldBack.contains(serialNumber)) {
                    _heldBack.insert(serialNumber);
                    qCWarning(lc).noquote() << serialNumber << "is claimed by" << addresses.first()
                                            << "- its gateway opens through the cloud while the list of the network's "
                                               "services is full, since it may be one that the list turned away";
                }
                continue;
            }
            matches.insert(serialNumber, addresses.first());
            if (_contested.remove(serialNumber))
                qCInfo(lc).noquote() << serialNumber << "is claimed by" << addresses.first() << "alone again";
            continue;
        }
        disputed.insert(serialNumber);
        // One that is no longer listed may have been the same gateway before it moved to another address.
        bool isAsking = false;
        for (const QString &address : std::as_const(addresses)) {
            const bool mustAsk =
                !_claims[address].isConfirmed && !_browser->isListed(hostOf(address)) && _browser->started();
            if (mustAsk && !_checks.contains(address))
                askAgain(address);
            isAsking = isAsking || _checks.contains(address);
        }
        if (!isAsking && !_contested.contains(serialNumber)) {
            _contested.insert(serialNumber);
            addresses.sort();
            qCWarning(lc).noquote() << serialNumber << "is claimed by" << addresses.join(" and ")
                                    << "- its gateway opens through the cloud until only one of them claims it";
        }
    }
    _contested.removeIf([&](const QString &serialNumber) { return !claimants.contains(serialNumber); });
    if (!_browser->hasTurnedAwayGateway())
        _heldBack.clear();

    const bool changed = matches != _matches || disputed != _disputed;
    _matches = std::move(matches);
    _disputed = std::move(disputed);
    if (changed)
        emit matchesChanged();
}

QString LanGateways::addressOf(const QString &gatewayId) const
{
    return _matches.value(DNSEntry::serialNumberOf(gatewayId));
}

bool LanGateways::isContested(const QString &gatewayId) const
{
    return _disputed.contains(DNSEntry::serialNumberOf(gatewayId));
}

} // namespace domvari
