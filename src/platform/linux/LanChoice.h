// Picks the home network's interface among all that a Linux machine has.
#pragma once

#include <QStringList>

namespace platform {

struct Link
{
    QString name;
    bool running = true;
    bool loopback = false;
    bool pointToPoint = false;
    bool hasIPv4 = true;
    /// An address of either family that is good beyond the link.
    bool hasRoutableAddress = true;
};

/// Positions in the list of links; -1 for none.
struct LanChoice
{
    qsizetype lan = -1;
    /// Without a home network: a modem, a VPN or an IPv6-only link, over which the machine is still online.
    qsizetype other = -1;
};

/// With a wanted name no other link can be the home network.
LanChoice chooseLan(const QList<Link> &links, const QStringList &defaultRoutes, const QString &wanted);

/// The interfaces with a default route in the text of /proc/net/route, the preferred first.
QStringList defaultRoutesIn(const QByteArray &routingTable);

} // namespace platform
