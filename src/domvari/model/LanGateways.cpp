#include "domvari/model/LanGateways.h"

#include "mdns/MDNSManager.h"

using mdns::DNSEntry;
using mdns::MDNSManager;

namespace domvari {
namespace {

bool isGateway(const DNSEntry &entry)
{
    return entry.id().startsWith("zumrakdomvari", Qt::CaseInsensitive)
           || entry.id().startsWith("zumrak-domvari", Qt::CaseInsensitive);
}

} // namespace

void LanGateways::match(common::ZhciDAO &dao)
{
    const MDNSManager *browser = MDNSManager::existingInstance();
    if (!browser)
        return;
    const platform::Clock::Duration now = platform::Clock::current().elapsed();
    const auto isStale = [now](QHash<QString, Match>::iterator match) {
        return now - match->timestamp > MDNSManager::TIMEOUT;
    };
    if (_matches.removeIf(isStale) > 0)
        emit matchesChanged();
    for (const DNSEntry *entry : browser->entries()) {
        if (isGateway(*entry))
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
        _matches[identified->serialNumber()] = {identified->address(), identified->timestamp()};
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
