#include "platform/linux/LanChoice.h"

#include <QMultiMap>

#include <algorithm>

namespace platform {
namespace {

// Only their names tell these from a real network. A plain "br0" is left in: it is usually the LAN itself.
constexpr const char *GUEST_PREFIXES[] = {"docker", "br-", "veth", "virbr",  "vnet",    "vmnet",   "vboxnet",
                                          "lxc",    "lxd", "cni",  "podman", "flannel", "incusbr", "waydroid"};
constexpr const char *UPLINK_PREFIXES[] = {"tun", "tap", "wg", "tailscale", "zt", "ppp", "ww"};

template <typename Prefixes>
bool isNamedLike(const Link &link, const Prefixes &prefixes)
{
    return std::ranges::any_of(prefixes, [&](const char *prefix) { return link.name.startsWith(prefix); });
}

} // namespace

LanChoice chooseLan(const QList<Link> &links, const QStringList &defaultRoutes, const QString &wanted)
{
    const auto rank = [&](const Link &link) {
        const qsizetype place = defaultRoutes.indexOf(link.name);
        return place < 0 ? defaultRoutes.size() : place;
    };
    const auto best = [&](const auto &fits) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < links.size(); ++i) {
            if (links[i].running && fits(links[i]) && (found < 0 || rank(links[i]) < rank(links[found])))
                found = i;
        }
        return found;
    };
    const auto leadsOutside = [&](const Link &link) {
        return !link.loopback && (defaultRoutes.contains(link.name) || !isNamedLike(link, GUEST_PREFIXES));
    };

    const qsizetype lan = best([&](const Link &link) {
        if (!wanted.isEmpty())
            return link.hasIPv4 && link.name == wanted;
        return link.hasIPv4 && leadsOutside(link) && !link.pointToPoint && !isNamedLike(link, UPLINK_PREFIXES);
    });
    if (lan >= 0)
        return {.lan = lan};
    return {.other = best([&](const Link &link) { return link.hasRoutableAddress && leadsOutside(link); })};
}

QStringList defaultRoutesIn(const QByteArray &routingTable)
{
    enum Column { Interface = 0, Destination = 1, Metric = 6, Mask = 7 };
    QMultiMap<uint, QString> byMetric;
    for (const QByteArray &line : routingTable.split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.value(Destination) == "00000000" && fields.value(Mask) == "00000000")
            byMetric.insert(fields[Metric].toUInt(), QString::fromUtf8(fields[Interface]));
    }
    return byMetric.values();
}

} // namespace platform
