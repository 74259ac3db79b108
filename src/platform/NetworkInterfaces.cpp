#include "platform/NetworkInterfaces.h"

namespace platform {

ConnectionType connectionTypeOf(const QList<NetworkInterface> &interfaces)
{
    for (const NetworkInterface &interface : interfaces) {
        if (interface.active && interface.name.toLower() == "wifi")
            return ConnectionType::Wifi;
        if (interface.active && interface.name.toLower() == "mobile")
            return ConnectionType::Mobile;
    }
    return ConnectionType::Off;
}

} // namespace platform
