// Says that something went wrong with the powerline network, or that an earlier report no longer holds.
#pragma once

#include "plclib/zhci/messages/zHCIBaseMessage.h"

namespace plclib {

struct zHCIErrorEvent
{
    /// Begins every refresh of the adapter list, and is nothing to report.
    static constexpr auto HIDE = "hide";
    static constexpr auto ADAPTER_NOT_FOUND = "views.PLC.PLCView.message.AdapterNotFound";
    /// Followed by the reason why a set message could not be delivered.
    static constexpr auto FAULT = "Fault : ";

    /// One of the above; or, when an adapter refused, "errors." and a key, its own words, or nothing.
    QString msg;
    /// The set message that was refused.
    zHCISetMessagePtr zhci;

    // Whatever words an adapter chooses, its refusal is none of these.
    bool isHide() const { return !zhci && msg == HIDE; }
    bool isAdapterNotFound() const { return !zhci && msg == ADAPTER_NOT_FOUND; }
    bool isFault() const { return !zhci && msg.startsWith(FAULT); }

    template <typename... Classes>
    bool isRefusalOf() const
    {
        return zhci && zhci->isAnyOf<Classes...>();
    }
};

} // namespace plclib
