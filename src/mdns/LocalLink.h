// Tells the neighbours on the home network from the rest of the world.
#pragma once

#include <QHostAddress>

namespace mdns {

/// Whether the address lies in the subnet of the home network's interface. An mDNS answer can name any address.
bool isOnLocalLink(const QHostAddress &address);

} // namespace mdns
