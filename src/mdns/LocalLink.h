// Tells the neighbours on the home network from the rest of the world. An mDNS answer can name any address.
#pragma once

#include "platform/Addresses.h"
#include "platform/NetworkInterfaces.h"

namespace mdns {

/// The subnet of the home network's interface, as it is when this is made.
class LocalLink
{
public:
    bool contains(const QString &host) const
    {
        return _lan && platform::isInSubnetOf(QHostAddress(host), _lan->address, _lan->netmask);
    }

private:
    std::optional<platform::Lan> _lan = platform::NetworkInterfaces::getInstance()->lan();
};

} // namespace mdns
