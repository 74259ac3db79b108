// The native side of the network-information extension.
#pragma once

#include "platform/Extension.h"
#include "platform/NetworkInterfaces.h"

namespace platform {

// The queries are pure virtual, so createInstance() has to hand out a subclass, which the virtual
// destructor lets a unique_ptr delete through this type.
class NetworkInfoExtension : public Extension<NetworkInfoExtension>
{
public:
    static constexpr auto ID = "de.zumrak.nativeextensions.networkinfo";
    static std::unique_ptr<NetworkInfoExtension> createInstance();
    virtual ~NetworkInfoExtension() = default;

    virtual bool isSupported() const = 0;
    virtual bool isInternetReachable() const = 0;
    virtual QList<NetworkInterface> getInterfaces() const = 0;
};

} // namespace platform
