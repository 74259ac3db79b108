/*
 * Derives the connection type from the list of network interfaces and keeps the Wi-Fi and mobile
 * data flags in step with it. The interfaces are read on each timer tick and, except on desktops,
 * also at the start and when UDP data arrives while the type is Off. A UDP error that reports an
 * unreachable network sets Off without a reading. Each new type passes through
 * setConnectionType(), which sets the flags before it emits the signals of the type.
 */
#include "common/utils/MobileConnectionManager.h"

#include "common/utils/Assign.h"
#include "common/utils/Utils.h"
#include "nativeextensions/networkinfo/NetworkInfo.h"
#include "nativeextensions/udp/UDP.h"

#include <QLoggingCategory>

namespace common {
namespace {

using namespace nativeextensions;

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.utils.MobileConnectionManager")

std::optional<QList<NetworkInterface>> findInterfaces()
{
    try {
        if (auto interfaces = platform::NetworkInterfaces::getInstance()->list())
            return interfaces;
        // Asked only when the platform has no list of its own to give.
        if (NetworkInfo::isSupported())
            return NetworkInfo::findInterfaces();
    } catch (const std::runtime_error &error) {
        qCDebug(lc) << "No list of interfaces:" << error.what();
    }
    return std::nullopt;
}

} // namespace

MobileConnectionManager::MobileConnectionManager()
{
    const UDP *udp = UDP::getInstance();
    connect(&_rereadTimer, &SuspendTimer::tick, this, &MobileConnectionManager::readInterfaces);
    _rereadTimer.start();
    if (Utils::isDesktop()) {
        setConnectionType(WIFI);
        return;
    }

    connect(udp, &UDP::data, this, [this] {
        // Arriving data shows that there is a network again, so the interfaces are read now and
        // not at the next tick, which may be 10 s away.
        if (_connectionType == OFF)
            readInterfaces();
    });
    connect(udp, &UDP::udpError, this, [this](const UDPErrorEvent &error) {
        if (error.message == UDPErrorEvent::NETWORK_UNREACHABLE)
            setConnectionType(OFF);
    });
    readInterfaces();
}

void MobileConnectionManager::readInterfaces()
{
    // No list differs from an empty one: without a list the last type stays, while an empty list
    // leads to Off.
    const auto interfaces = findInterfaces();
    if (!interfaces)
        return;

    ConnectionType type = OFF;
    for (const NetworkInterface &interface : *interfaces) {
        if (!interface.active)
            continue;
        if (interface.hardwareAddress.isNull())
            qCWarning(lc) << "Cannot read hardwareAddress / macAddress from network info";
        else
            setMacAddress(interface.hardwareAddress);
        // The first active interface whose name gives a type other than Off wins. Its address, if
        // it has one, has by now replaced that of any interface passed over before it.
        type = platform::connectionTypeNamed(interface.name);
        if (type != OFF)
            break;
    }
    setConnectionType(type);
    // The discovery clears the flag while there is no address, without a change of type that would set it again.
    if (type == WIFI)
        setWifiActive(true);
}

std::optional<ConnectionType> MobileConnectionManager::readConnectionType()
{
    const auto interfaces = findInterfaces();
    return interfaces ? std::optional(platform::connectionTypeOf(*interfaces)) : std::nullopt;
}

void MobileConnectionManager::setConnectionType(ConnectionType type)
{
    // The type starts as Unset, so a first reading of Off is still a change and is announced.
    if (type == _connectionType)
        return;
    // Stored before any signal goes out, so that a slot that asks for the type gets the new one.
    const ConnectionType oldType = std::exchange(_connectionType, type);
    qCDebug(lc) << "The connection is now" << toString(type);
    // When a desktop goes Off, its Wi-Fi flag is set all the same, though isConnected() turns
    // false.
    const ConnectionType flagged = Utils::isDesktop() ? WIFI : type;
    setWifiActive(flagged == WIFI);
    setMobileDataActive(flagged == MOBILE);
    emit isConnectedChanged();
    emit connectionTypeChanged(oldType, type);
}

void MobileConnectionManager::setWifiActive(bool active)
{
    assign(this, _isWifiActive, active, &MobileConnectionManager::isWifiActiveChanged);
}

void MobileConnectionManager::setMobileDataActive(bool active)
{
    assign(this, _isMobileDataActive, active, &MobileConnectionManager::isMobileDataActiveChanged);
}

void MobileConnectionManager::setIPAddress(const QString &address)
{
    assign(this, _IPAddress, address, &MobileConnectionManager::IPAddressChanged);
}

} // namespace common
