// One gateway of the account: what the cloud and the local network say about it, and the ways into it.
#pragma once

#include "domvari/model/AddressModel.h"
#include "domvari/model/DHCPModel.h"
#include "domvari/model/GatewayStatusModel.h"
#include "domvari/model/SessionModel.h"

namespace domvari {

/// Wherever an operation answers a token, the record has taken in the outcome before the caller hears it.
class DomvariGatewayModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    static constexpr auto ROLE_OWNER = "owner";
    static constexpr auto ROLE_USER = "user";

    enum class State { Online, Offline, LanOnly };
    enum class StartPage { Light, Full };

    /// What the gateway's document in the cloud says.
    struct Document
    {
        /// Also the serial number that the gateway tells on the local network.
        QString gatewayId;
        QString name;
        QString role;
        /// The address of the location's document.
        QString location;
        QString localLogin;
        QString localPassword;
        QString localPasskey;
        bool externalAccess = true;

        bool operator==(const Document &) const = default;
    };

    using BaseModel::BaseModel;

    /// The page of a web interface that the user was on last; the same for all gateways.
    static std::optional<StartPage> startPage();
    static void setStartPage(StartPage page);

    /// The record's JSON form. It holds the passkey.
    QJsonObject toJson() const;
    /// Takes the members of that form that the object has, and the last known status. It sends nothing.
    void init(const QJsonObject &object);

    const Document &document() const { return _document; }
    void setDocument(const Document &document);
    QString gatewayId() const { return _document.gatewayId; }
    QString role() const { return _document.role; }
    /// The name, or the id of a gateway that has none.
    QString displayName() const { return _document.name.trimmed().isEmpty() ? gatewayId() : _document.name; }
    bool externalAccess() const { return _document.externalAccess; }
    void setExternalAccess(bool externalAccess);

    GatewayStatusModel &gatewayStatusModel() { return _gatewayStatusModel; }
    const GatewayStatusModel &gatewayStatusModel() const { return _gatewayStatusModel; }
    /// Null until the record has been loaded.
    const AddressModel *locationAddress() const { return _locationAddress.get(); }

    State state() const { return _state; }
    void setState(State state);
    /// Found on the local network.
    bool localDevice() const { return _localDevice; }
    void setLocalDevice(bool localDevice);
    /// The state has changed or the gateway was found, at some time.
    bool statusDone() const { return _statusDone; }
    bool isLocalOnly() const;
    bool hasLocalAccess() const { return _localDevice && (isLocalOnly() || !externalAccess()); }

    /// "http://" and an IPv4 address, or empty.
    QString localAddress() const { return _localAddress; }
    /// A new address is asked for the gateway's LED and IPv4 settings.
    void setLocalAddress(const QString &address);
    /// Found, and still within reach: it stays a local device for a moment after the phone has left its network.
    bool isNearby() const { return _localDevice && !_localAddress.isEmpty(); }
    /// The address of the local portal.
    QString localUrl() const;

    /// Null while there is no local address.
    DHCPModel *dhcpModel() const { return _dhcpModel.get(); }
    void setDhcpModel(std::unique_ptr<DHCPModel> model) { _dhcpModel = std::move(model); }

    bool statusLEDsOff() const { return _statusLEDsOff; }
    bool statusLEDsOn() const { return !_statusLEDsOff; }
    /// Always sets otherChanged().
    void setStatusLEDsOff(bool off);
    void setStatusLEDsOn(bool on) { setStatusLEDsOff(!on); }
    /// The LED setting is still to be written.
    bool otherChanged() const { return _otherChanged; }
    void clearOtherChanged() { _otherChanged = false; }

    /// The card's verdict on whether the gateway can be opened.
    bool deviceEnabled() const { return _deviceEnabled; }
    void setDeviceEnabled(bool enabled) { _deviceEnabled = enabled; }
    /// Why the last opening failed.
    QString errorString() const { return _errorString; }
    void setErrorString(const QString &errorString);

    /// Reads the document and then the location, whose name becomes the gateway's.
    common::Token load() override;
    /// Writes the external access to the cloud.
    common::Token save();
    /// Writes the LED setting to the gateway.
    common::Token saveOther();
    /// Writes the IPv4 settings to the gateway, and gives it time to take them up.
    common::Token saveDHCP();

    /// Asks the cloud for `indexUrl`, which comes with a new API session.
    common::Token loadUrl();
    /// Null before the first loadUrl().
    SessionModel *apiSessionModel() const { return _apiSessionModel.get(); }
    /// Asks the gateway's portal for `localUrlWithSecurityToken`. A failure sets errorString().
    common::Token localLoginGateway();

    /// The account's collection of API sessions.
    QString hrefSessions;
    // The web interface, through the cloud and on the local network. Both carry a secret.
    QString indexUrl;
    QString localUrlWithSecurityToken;

signals:
    void documentChanged();
    void stateChanged();
    void localDeviceChanged();
    void localAddressChanged();
    void errorStringChanged();
    void statusLEDsOffChanged();

private:
    common::Token loadLocation();
    void readStatusCache();

    Document _document;
    GatewayStatusModel _gatewayStatusModel;
    std::unique_ptr<AddressModel> _locationAddress;
    std::unique_ptr<SessionModel> _apiSessionModel;
    std::unique_ptr<DHCPModel> _dhcpModel;
    QString _localAddress;
    QString _errorString;
    State _state = State::Online;
    bool _localDevice = false;
    bool _statusDone = false;
    bool _statusLEDsOff = false;
    bool _otherChanged = false;
    bool _deviceEnabled = false;
};

/// A record can outlive its place in the list: in a card, in an opening, or as the current gateway.
using GatewayPtr = std::shared_ptr<DomvariGatewayModel>;

} // namespace domvari
