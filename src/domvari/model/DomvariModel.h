// The root of the home-automation tile: the gateways, the selection, and how each gateway can be reached.
#pragma once

#include "domvari/model/DomvariGatewaysModel.h"
#include "domvari/model/LanGateways.h"
#include "domvari/persistence/DomvariPersistenceManager.h"
#include "platform/ConnectionType.h"

namespace common {
class LanOnlyDetectionDAO;
}

namespace domvari {

class DomvariModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    /// Starts with the stored gateways. The holder need not be filled yet.
    explicit DomvariModel(zcloud::DAOHolder *daos);

    /// The same list for the model's whole life.
    DomvariGatewaysModel &gateways() { return _gateways; }

    /// Reloads the list from the cloud, and then starts the status polling.
    common::Token load() override;
    /// Whether a load has ended since the sign-in, well or badly.
    bool hasLoadEnded() const { return _hasLoadEnded; }
    /// Why the last load has failed; without a code when it has not, or the list has arrived since.
    common::Fault loadFault() const { return _loadFault; }
    void store();
    /// Forgets the account's gateways and their secrets, here and in the stores.
    void clear();

    /// The selection stays on its gateway when the list is replaced.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    /// Null when the index is outside the list.
    GatewayPtr selectedItem() const { return _gateways.items().value(_selectedIndex); }
    /// The current gateway: the one that the carousel opens. May be null.
    GatewayPtr gateway() const { return _gateway; }
    void setGateway(GatewayPtr gateway) { _gateway = std::move(gateway); }
    /// Makes the gateway selected and current. An id that is not in the list changes nothing.
    void selectDomvariGateway(const QString &gatewayId);
    /// The gateway that was tapped last, in this run or an earlier one; null when there is none. Where it was found
    /// then says nothing about who answers there now: a record that the list does not hold takes its local address
    /// from the gateway's current match alone.
    GatewayPtr rememberedGateway();

    /// Where the gateway was last matched on this network as the one claimant of its serial number, and so the only
    /// address that its passkey and its own settings may go to. Empty while there is none: away from Wi-Fi, not
    /// found, or claimed by several hosts. A copy of a record, or a record that the list has replaced since, may still
    /// hold another one.
    QString localAddressOf(const QString &gatewayId) const;
    /// Several hosts on this network claim the gateway's serial number.
    bool isContested(const QString &gatewayId) const;

    /// True while the carousel is shown. Only then is the local network searched and the cloud's absence heeded.
    bool active() const { return _active; }
    void setActive(bool active);
    bool isLanOnly() const { return _lanOnly; }
    /// For diagnostics.
    QString statusInfo() const;

    /// The activation switch of the mDNS browser; it does nothing before the browser's first use.
    static void setMDNSActivated(bool activated);

    // The account's resources, from the user document and the settings.
    QString hrefDomvariGateways;
    QString hrefSessions;
    QString hrefUserInvitation;

    /// The next carousel opens the current gateway at once.
    bool reopen = false;
    /// The path and the arguments of the last custom URL, or of the last request of a web interface.
    QString urlTarget;
    QMap<QString, QString> urlArgs;
    /// Appended, once, to the next address of a light start page.
    QString urlFragment;
    /// The notice about the outside browser has not been shown in this run.
    bool obsolete43info = true;
    /// Opens a fixed address in place of every gateway.
    bool webviewDebug = false;

signals:
    void selectedIndexChanged();
    void lanOnlyChanged();
    void loadStateChanged();

private:
    void onStoreLoaded();
    void onItemsChanged();
    void onListLoaded();
    void endLoad(const common::Fault &fault);
    void setLanOnly(bool lanOnly);
    void onConnectionChanged();
    void onEntriesChanged();
    void matchGateways(LanGateways::Pass pass);
    void updateStates();
    void updateState(DomvariGatewayModel &record);

    DomvariGatewaysModel _gateways;
    DomvariPersistenceManager _store;
    LanGateways _lanGateways;
    /// Neither a gateway that has gone while the browser rested nor one that has missed its lookup changes its list.
    common::SuspendTimer _matchTimer{mdns::MDNSManager::TIMEOUT + mdns::MDNSManager::DELAY};
    common::LanOnlyDetectionDAO *_lanOnlyDetectionDAO = nullptr;
    /// Receives the outcome of the loads, and is replaced by clear().
    std::unique_ptr<QObject> _signIn = std::make_unique<QObject>();
    GatewayPtr _gateway;
    int _selectedIndex = 0;
    QString _selectedId;
    common::Fault _loadFault;
    platform::ConnectionType _connectionType = platform::ConnectionType::Off;
    bool _hasLoadEnded = false;
    bool _active = false;
    bool _lanOnly = false;
};

} // namespace domvari
