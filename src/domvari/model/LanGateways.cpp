#include "domvari/model/LanGateways.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

using mdns::DNSEntry;
using mdns::MDNSManager;

namespace domvari {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.domvari.LanGateways")

/// More than any home has. Anyone on the network can call itself a gateway, and each one is asked on every change.
constexpr int MAX_CANDIDATES = 32;

bool isGateway(const DNSEntry &entry)
{
    return entry.id().startsWith("zumrakdomvari", Qt::CaseInsensitive)
           || entry.id().startsWith("zumrak-domvari", Qt::CaseInsensitive);
}

QString hostOf(const QString &address)
{
    return QUrl(address).host();
}

} // namespace

void LanGateways::match(const MDNSManager &browser, common::ZhciDAO &dao)
{
    _browser = &browser;
    _dao = &dao;
    // A gateway answers over zHCI also after its announcements have stopped: only the browser can tell that it left.
    _claims.removeIf([&](QHash<QString, Claim>::iterator claim) { return !browser.isAnnounced(hostOf(claim.key())); });
    int candidates = 0;
    for (const DNSEntry *entry : browser.entries()) {
        if (isGateway(*entry) && ++candidates <= MAX_CANDIDATES)
            identify(*entry);
    }
    decide();
}

void LanGateways::identify(const DNSEntry &heard)
{
    // Every change of the list comes here for every entry, so one that is being asked is not asked again. Nor is it
    // given up when its addresses change: two hosts that announce the same name take turns in its entry, and the
    // second would otherwise end the lookup of the first every time, before that one could claim its serial number.
    if (_lookups.contains(heard.id()))
        return;
    auto entry = std::make_unique<DNSEntry>();
    entry->copyPropertiersFrom(heard);
    const common::Token token = entry->loadSerialNumber(*_dao);
    if (!token)
        return;

    const auto finish = [this, id = heard.id()](const auto &) {
        const std::unique_ptr<DNSEntry> identified = std::move(_lookups.extract(id).mapped());
        // A lookup that has failed changes nothing.
        if (!identified->address().isEmpty())
            claim(identified->address(), identified->serialNumber());
        // The addresses that the entry has named since the lookup began are asked now.
        for (const DNSEntry *listed : _browser->entries()) {
            if (listed->id() == id && listed->addresses() != identified->addresses())
                identify(*listed);
        }
    };
    token->addResponder(entry.get(), finish, finish);
    _lookups[heard.id()] = std::move(entry);
}

void LanGateways::claim(const QString &address, const QString &serialNumber)
{
    if (serialNumber.isEmpty())
        _claims.remove(address);
    else if (_browser->isAnnounced(hostOf(address))) // its entry may have gone while it was asked
        _claims[address] = {serialNumber};
    decide();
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

void LanGateways::decide()
{
    QHash<QString, QStringList> claimants;
    for (auto claim = _claims.begin(); claim != _claims.end(); ++claim) {
        if (_browser->isListed(hostOf(claim.key())))
            claim->isConfirmed = false;
        claimants[claim->serialNumber].append(claim.key());
    }

    QHash<QString, QString> matches;
    for (auto [serialNumber, addresses] : claimants.asKeyValueRange()) {
        if (addresses.size() == 1) {
            matches.insert(serialNumber, addresses.first());
            if (_contested.remove(serialNumber))
                qCInfo(lc).noquote() << serialNumber << "is claimed by" << addresses.first() << "alone again";
            continue;
        }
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

    if (std::exchange(_matches, matches) != matches)
        emit matchesChanged();
}

QString LanGateways::addressOf(const QString &gatewayId) const
{
    return _matches.value(DNSEntry::serialNumberOf(gatewayId));
}

} // namespace domvari
