// The device's network interfaces, and whether the internet is within reach.
#pragma once

#include "platform/NetworkInterfaces.h"

namespace nativeextensions {

using platform::InterfaceAddress;
using platform::NetworkInterface;

/// Each throws std::runtime_error where the extension is missing.
namespace NetworkInfo {

bool isSupported();
bool isInternetReachable();
QList<NetworkInterface> findInterfaces();

} // namespace NetworkInfo
} // namespace nativeextensions
