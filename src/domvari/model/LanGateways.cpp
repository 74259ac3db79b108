#include "domvari/model/LanGateways.h"

using mdns::DNSEntry;
using mdns::MDNSManager;

namespace domvari {
namespace {

/// More than any home has. Anyone on the network can call itself a gateway, and each one is asked on every change.
constexpr int MAX_CANDIDATES = 32;

bool isGateway(const DNSEntry &entry)
{
    return entry.id().startsWith("zumrakdomvari", Qt::CaseInsensitive)
           || entry.id().startsWith("zumrak-domvari", Qt::CaseInsensitive);
}

} // namespace

void LanGateways::match(const MDNSManager &browser, common::ZhciDAO &dao)
{
    const platform::Clock::Duration now = platform::Clock::current().elapsed();
    const QList<const DNSEntry *> entries = browser.entries();
    const auto isStale = [&](QHash<QString, Match>::iterator match) {
        const auto isItsEntry = [&](const DNSEntry *entry) {
            return entry->id() == match->id && entry->addresses().contains(QUrl(match->address).host());
        };
        return now - match->timestamp > MDNSManager::TIMEOUT && std::ranges::none_of(entries, isItsEntry);
    };
    if (_matches.removeIf(isStale) > 0)
        emit matchesChanged();
    int candidates = 0;
    for (const DNSEntry *entry : entries) {
        if (isGateway(*entry) && ++candidates <= MAX_CANDIDATES)
            identify(*entry, dao);
    }
}

void LanGateways::identify(const DNSEntry &heard, common::ZhciDAO &dao)
{
    auto entry = std::make_unique<DNSEntry>();
    entry->copyPropertiersFrom(heard);
    // Every change of the list comes here for every entry, so one that is being asked is not asked again.
    const auto running = _lookups.find(heard.id());
    if (running != _lookups.end() && running->second->addresses() == heard.addresses())
        return;
    const common::Token token = entry->loadSerialNumber(dao);
    if (!token)
        return;

    const auto finish = [this, id = heard.id()](const auto &) {
        const std::unique_ptr<DNSEntry> identified = std::move(_lookups.extract(id).mapped());
        if (identified->serialNumber().isEmpty())
            return;
        _matches[identified->serialNumber()] = {id, identified->address(), identified->timestamp()};
        emit matchesChanged();
    };
    token->addResponder(entry.get(), finish, finish);
    _lookups[heard.id()] = std::move(entry);
}

QString LanGateways::addressOf(const QString &gatewayId) const
{
    return _matches.value(DNSEntry::serialNumberOf(gatewayId)).address;
}

} // namespace domvari
