/*
 * Compares an IPv4 address with the home interface's under its netmask; without a LAN, or for
 * IPv6, the answer is false.
 */
#include "mdns/LocalLink.h"

#include "platform/NetworkInterfaces.h"

namespace mdns {

bool isOnLocalLink(const QHostAddress &address)
{
    const std::optional<platform::Lan> lan = platform::NetworkInterfaces::getInstance()->lan();
    return lan && address.protocol() == QAbstractSocket::IPv4Protocol
           && ((address.toIPv4Address() ^ lan->address.toIPv4Address()) & lan->netmask.toIPv4Address()) == 0;
}

} // namespace mdns
