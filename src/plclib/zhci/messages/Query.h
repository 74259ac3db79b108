// The questions that an adapter answers over zHCI.
#pragma once

#include "plclib/zhci/messages/zHCIBaseMessage.h"

namespace plclib::Query {

/// The adapter itself.
struct Local final : zHCIQueryMessage
{
    Local() : zHCIQueryMessage("Local", {"HomePlug", "Local"}) { }
};

/// The other adapters of its network.
struct Remote final : zHCIQueryMessage
{
    Remote() : zHCIQueryMessage("Remote", {"HomePlug", "Remote"}) { }
};

/// The data rates as the local adapter sees them.
struct Local_Device final : zHCIQueryMessage
{
    explicit Local_Device(const QString &mac) : zHCIQueryMessage("Local_Device", deviceKey(Side::Local, mac)) { }
};

/// The data rates as a remote adapter sees them.
struct Remote_Device final : zHCIQueryMessage
{
    explicit Remote_Device(const QString &mac) : zHCIQueryMessage("Remote_Device", deviceKey(Side::Remote, mac)) { }
};

// The second access point is the one for guests.

struct AP2_SSID final : zHCIQueryMessage
{
    AP2_SSID() : zHCIQueryMessage("AP2_SSID", {"Wireless", "AP2.SSID"}) { }
};

struct AP2_WPAKey final : zHCIQueryMessage
{
    AP2_WPAKey() : zHCIQueryMessage("AP2_WPAKey", {"Wireless", "AP2.WPAKey"}) { }
};

struct AP2_Active final : zHCIQueryMessage
{
    AP2_Active() : zHCIQueryMessage("AP2_Active", {"Wireless", "AP2.Active"}) { }
};

} // namespace plclib::Query
