// The record of one powerline adapter.
#pragma once

#include "common/model/DeviceInfo.h"
#include "common/utils/MACAddress.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace plclib {

class PLCData;
struct StatusDocument;
struct zHCIDevice;

/// Shared, because a screen keeps its adapter while the list is rebuilt beneath it.
using PLCDataPtr = std::shared_ptr<PLCData>;

class PLCData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The adapter manager makes the records")
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY propertyChange)
    Q_PROPERTY(QString name READ name NOTIFY propertyChange)
    Q_PROPERTY(QString caption READ caption NOTIFY propertyChange)
    Q_PROPERTY(QString type READ type NOTIFY propertyChange)
    Q_PROPERTY(bool isLocal READ isLocal NOTIFY propertyChange)
    Q_PROPERTY(bool alien READ alien NOTIFY propertyChange)
    Q_PROPERTY(bool isSilent READ isSilent NOTIFY propertyChange)
    Q_PROPERTY(int txRate READ txRate NOTIFY propertyChange)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY propertyChange)
    Q_PROPERTY(QString webConfigurationURL READ webConfigurationURL NOTIFY propertyChange)
    Q_PROPERTY(bool isGuestAccountCapable READ isGuestAccountCapable NOTIFY propertyChange)
    Q_PROPERTY(QString guestAccountSSID READ guestAccountSSID NOTIFY propertyChange)
    Q_PROPERTY(QString guestAccountPassword READ guestAccountPassword NOTIFY propertyChange)
    Q_PROPERTY(bool guestAccountActive READ guestAccountActive NOTIFY propertyChange)
    Q_PROPERTY(QObject *deviceInfo READ deviceInfo CONSTANT)

public:
    enum class SysinfoStatus { NotYetVerified, Verifying, Verified, NotReachable };

    /// The record goes only when control is back in the event loop, after the pages that showed it.
    static PLCDataPtr create();

    /// Takes what a zHCI answer says; what it leaves out keeps its value.
    void init(const zHCIDevice &device);
    void apply(const StatusDocument &document);
    /// Takes what only discovery knows from the finder's record of the same adapter.
    void mergeDiscovered(const PLCData &discovered);

    bool equals(const PLCData &other) const { return macAddress() == other.macAddress(); }
    bool equals(const zHCIDevice &device) const;
    QString toString() const { return name(); }

    QString macAddress() const { return _macAddress.toString(); }
    void setMacAddress(const QString &text) { change(_macAddress, common::MACAddress(text)); }
    /// Made by another maker.
    bool alien() const { return !_macAddress.isZumrak(); }

    /// An adapter that reports an empty name gets a default name; one that reports none has none.
    QString name() const;
    void setName(const QString &name) { change(_name, name); }
    /// The first of name, type and MAC address that is not blank.
    QString caption() const;
    QString type() const { return _type; }
    /// The adapter that the phone talks to.
    bool isLocal() const { return _isLocal; }

    /// The model number.
    QString MT() const { return _MT; }
    void setMT(const QString &modelNumber);
    QString picture() const { return _picture; }
    common::DeviceInfo *deviceInfo() { return &_deviceInfo; }
    bool hasFixedName() const { return isModelOf("powerline.fixedNameModel"); }
    bool isCameraAdapter() const { return isModelOf("powerline.cameraModel"); }

    QString firmwareVersion() const { return _firmwareVersion; }
    bool isBuggedFirmware() const { return _firmwareVersion.contains("2012-08-27"); }

    /// In Mbit/s, from the last data-rate answer.
    int txRate() const { return _txRate; }
    int rxRate() const { return _rxRate; }
    void setRates(int txRate, int rxRate);

    QString ipAddress() const { return _ipAddress; }
    void setIpAddress(const QString &address) { change(_ipAddress, address); }
    QString sysinfoURL() const { return _sysinfoURL; }
    /// Also makes the root of that server the web configuration page.
    void setSysinfoURL(const QString &url);
    std::optional<SysinfoStatus> sysinfoStatus() const { return _sysinfoStatus; }
    void setSysinfoStatus(SysinfoStatus status) { change(_sysinfoStatus, status); }
    QString webConfigurationURL() const { return _webConfigurationURL; }

    bool isZHCICapable() const { return _zHCIPort.has_value(); }
    /// One of the maker's adapters that has not answered for itself, so that only its network tells of it.
    bool isSilent() const { return !alien() && !isZHCICapable(); }
    quint16 zHCIPort() const { return _zHCIPort.value_or(0); }
    QString zHCIVersion() const { return _zHCIVersion; }
    QString zHCIAPIURL() const { return QString("http://%1:%2").arg(_ipAddress).arg(zHCIPort()); }

    /// A model with a guest access point, whether or not the adapter has answered for itself yet.
    bool hasGuestAccount() const { return !alien() && isModelOf("powerline.guestModels"); }
    /// A guest access point that can be reached.
    bool isGuestAccountCapable() const { return isZHCICapable() && hasGuestAccount(); }
    QString guestAccountSSID() const { return _guestAccountSSID; }
    void setGuestAccountSSID(const QString &ssid) { change(_guestAccountSSID, ssid); }
    QString guestAccountPassword() const { return _guestAccountPassword; }
    void setGuestAccountPassword(const QString &password) { change(_guestAccountPassword, password); }
    bool guestAccountActive() const { return _guestAccountActive; }
    void setGuestAccountActive(bool active) { change(_guestAccountActive, active); }

signals:
    void propertyChange();

private:
    PLCData() = default;

    template <typename T>
    void change(T &field, std::type_identity_t<T> value)
    {
        common::assign(this, field, std::move(value), &PLCData::propertyChange);
    }
    bool isModelOf(const QString &setting) const;

    common::MACAddress _macAddress;
    std::optional<QString> _name;
    QString _type;
    bool _isLocal = false;
    QString _MT;
    QString _picture;
    common::DeviceInfo _deviceInfo{this};
    QString _firmwareVersion;
    int _txRate = 0;
    int _rxRate = 0;
    QString _ipAddress;
    QString _sysinfoURL;
    std::optional<SysinfoStatus> _sysinfoStatus;
    QString _webConfigurationURL;
    std::optional<quint16> _zHCIPort;
    QString _zHCIVersion;
    QString _guestAccountSSID;
    QString _guestAccountPassword;
    bool _guestAccountActive = false;
};

} // namespace plclib
