// How the device is connected.
#pragma once

#include <QString>

namespace platform {

enum class ConnectionType { Unset, Off, Wifi, Mobile };

inline QString toString(ConnectionType type)
{
    constexpr const char *TEXTS[] = {"", "CONN_OFF", "CONN_WIFI", "CONN_MOBILE"};
    return TEXTS[int(type)];
}

} // namespace platform
