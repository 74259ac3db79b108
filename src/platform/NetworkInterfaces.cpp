#include "platform/NetworkInterfaces.h"

namespace platform {

ConnectionType connectionTypeNamed(const QString &name)
{
    // This system reports its interfaces as "wifi" and "mobile"; phones have names of their own.
    if (QStringList{"wifi", "en0", "en1"}.contains(name, Qt::CaseInsensitive))
        return ConnectionType::Wifi;
    if (QStringList{"mobile", "pdp_ip0", "pdp_ip1", "pdp_ip2"}.contains(name, Qt::CaseInsensitive))
        return ConnectionType::Mobile;
    return ConnectionType::Off;
}

ConnectionType connectionTypeOf(const QList<NetworkInterface> &interfaces)
{
    for (const NetworkInterface &interface : interfaces) {
        if (const ConnectionType type = connectionTypeNamed(interface.name);
            interface.active && type != ConnectionType::Off)
            return type;
    }
    return ConnectionType::Off;
}

} // namespace platform
