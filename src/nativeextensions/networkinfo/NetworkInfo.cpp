/*
 * Passes each question on to the platform's network extension, which context() looks up anew for
 * each call and whose absence it turns into an exception, so that the callers need no null check.
 */
#include "nativeextensions/networkinfo/NetworkInfo.h"

#include "platform/NetworkInfoExtension.h"

namespace nativeextensions::NetworkInfo {
namespace {

const platform::NetworkInfoExtension &context()
{
    if (const auto *extension = platform::NetworkInfoExtension::context())
        return *extension;
    throw std::runtime_error("cannot create network info context");
}

} // namespace

bool isSupported()
{
    return context().isSupported();
}

bool isInternetReachable()
{
    return context().isInternetReachable();
}

QList<NetworkInterface> findInterfaces()
{
    return context().getInterfaces();
}

} // namespace nativeextensions::NetworkInfo
