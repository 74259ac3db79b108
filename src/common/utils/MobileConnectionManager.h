// Tells whether the device is on the home network, on mobile data or offline.
#pragma once

#include "common/utils/MACAddress.h"
#include "common/utils/SuspendTimer.h"
#include "platform/ConnectionType.h"
#include "platform/Singleton.h"

#include <optional>

namespace common {

using platform::ConnectionType;

/// Re-reads the interfaces every 10 s. A desktop starts as on Wi-Fi, and no change of type clears its Wi-Fi flag.
class MobileConnectionManager : public QObject, public platform::Singleton<MobileConnectionManager>
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool isWifiActive READ isWifiActive WRITE setWifiActive NOTIFY isWifiActiveChanged)
    Q_PROPERTY(
        bool isMobileDataActive READ isMobileDataActive WRITE setMobileDataActive NOTIFY isMobileDataActiveChanged)
    Q_PROPERTY(QString IPAddress READ IPAddress WRITE setIPAddress NOTIFY IPAddressChanged)

public:
    static constexpr ConnectionType OFF = ConnectionType::Off;
    static constexpr ConnectionType WIFI = ConnectionType::Wifi;
    static constexpr ConnectionType MOBILE = ConnectionType::Mobile;

    ConnectionType connectionType() const { return _connectionType; }
    void setConnectionType(ConnectionType type);
    /// Also while the type is still unset.
    bool isConnected() const { return _connectionType != OFF; }

    bool isWifiActive() const { return _isWifiActive; }
    void setWifiActive(bool active);
    bool isMobileDataActive() const { return _isMobileDataActive; }
    void setMobileDataActive(bool active);

    /// As the powerline discovery last wrote it.
    QString IPAddress() const { return _IPAddress; }
    void setIPAddress(const QString &address);
    /// Of the interface in use; empty when it is not known.
    QString macAddress() const { return _macAddress.isEmpty() ? QString("") : _macAddress.toString(); }
    void setMacAddress(const QString &text) { _macAddress.fromString(text); }

    void readInterfaces();
    /// What the interfaces say at this moment, without changing the monitor's type; nothing when they cannot be
    /// listed. A screen may want to show the way out that is in use now.
    static std::optional<ConnectionType> readConnectionType();

signals:
    /// On every change of the type, also between Wi-Fi and mobile data.
    void isConnectedChanged();
    void connectionTypeChanged(platform::ConnectionType oldType, platform::ConnectionType newType);
    void isWifiActiveChanged();
    void isMobileDataActiveChanged();
    void IPAddressChanged();

private:
    friend Singleton;
    MobileConnectionManager();

    SuspendTimer _rereadTimer{std::chrono::seconds(10)};
    QString _IPAddress;
    bool _isWifiActive = false;
    bool _isMobileDataActive = false;
    ConnectionType _connectionType = ConnectionType::Unset;
    MACAddress _macAddress;
};

} // namespace common
