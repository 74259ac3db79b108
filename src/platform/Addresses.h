// The checks that an address from a device, the cloud or the settings has to pass before it is used.
#pragma once

#include <QHostAddress>
#include <QUrl>

namespace platform {

/// http or https, with a host.
inline bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

/// Whether `address` is an IPv4 address in the subnet that `member` belongs to.
inline bool isInSubnetOf(const QHostAddress &address, const QHostAddress &member, const QHostAddress &netmask)
{
    return address.protocol() == QHostAddress::IPv4Protocol
           && ((address.toIPv4Address() ^ member.toIPv4Address()) & netmask.toIPv4Address()) == 0;
}

} // namespace platform
