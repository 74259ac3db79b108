// Tells the neighbours on the home network from the rest of the world. An mDNS answer can name any address.
#pragma once

#include "platform/NetworkInterfaces.h"

namespace mdns {

/// The subnet of the home network's interface, as it is when this is made.
class LocalLink
{
public:
    bool contains(const QString &host) const
    {
        const QHostAddress address(host);
        return _lan && address.protocol() == QAbstractSocket::IPv4Protocol
               && ((address.toIPv4Address() ^ _lan->address.toIPv4Address()) & _lan->netmask.toIPv4Address()) == 0;
    }

private:
    std::optional<platform::Lan> _lan = platform::NetworkInterfaces::getInstance()->lan();
};

} // namespace mdns
