#include "domvari/model/DomvariModel.h"

#include "common/dao/LanOnlyDetectionDAO.h"
#include "common/utils/Assign.h"
#include "common/utils/MobileConnectionManager.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "mdns/MDNSManager.h"
#include "zcloud/CloudSyncManager.h"

#include <QLoggingCategory>

using namespace common;
using mdns::MDNSManager;

namespace domvari {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.domvari.DomvariModel")

using State = DomvariGatewayModel::State;

} // namespace

DomvariModel::DomvariModel(zcloud::DAOHolder *daos) : BaseModel(daos)
{
    _gateways.setDaos(daos);
    connect(&_gateways, &DomvariGatewaysModel::itemsChanged, this, &DomvariModel::onItemsChanged);
    connect(&_gateways, &DomvariGatewaysModel::loaded, this, &DomvariModel::onListLoaded);
    connect(&_lanGateways, &LanGateways::matchesChanged, this, &DomvariModel::updateStates);
    connect(&_matchTimer, &platform::Timer::tick, this, [this] { matchGateways(LanGateways::Pass::Full); });
    connect(&_store, &PersistedDataManager::persistedDataLoaded, this, &DomvariModel::onStoreLoaded);
    connect(MobileConnectionManager::getInstance(), &MobileConnectionManager::connectionTypeChanged, this,
            &DomvariModel::onConnectionChanged);
    _store.loadData();
    onConnectionChanged();
}

Token DomvariModel::load()
{
    _gateways.setHref(hrefDomvariGateways);
    _gateways.hrefSessions = hrefSessions;
    Token token = _gateways.forceRefresh();
    token->addResponder(
        _signIn.get(),
        [this](const ResultEvent &) {
            _gateways.setCheckGatewayStatus(true);
            matchGateways(LanGateways::Pass::Full);
            endLoad({});
        },
        [this](const FaultEvent &event) {
            qCWarning(lc).noquote() << "The gateways could not be loaded:" << event.fault.code << event.fault.message;
            _store.loadData();
            endLoad(event.fault);
        });
    return token;
}

void DomvariModel::endLoad(const Fault &fault)
{
    _hasLoadEnded = true;
    _loadFault = fault;
    emit loadStateChanged();
}

void DomvariModel::onListLoaded()
{
    store();
    // An unexpected answer of the cloud casts doubt on it. A list that arrives need not wait for the next ping to end
    // that doubt.
    daos()->getDAO<LanOnlyDetectionDAO>()->changeOnlineStatus(true);
    // The periodic sync has made up for a load that failed, and so owes the statuses too.
    if (!_loadFault.code.isEmpty()) {
        _gateways.setCheckGatewayStatus(true);
        endLoad({});
    }
}

void DomvariModel::store()
{
    _store.data() = {std::make_shared<StoredGateways>(_gateways.items())};
    _store.storeData();
}

void DomvariModel::onStoreLoaded()
{
    if (_store.data().isEmpty())
        return;
    const std::shared_ptr<StoredGateways> stored = _store.data().first();
    QList<GatewayPtr> records = stored->restore(daos());
    // A record that is in the list already knows more than the store does.
    for (GatewayPtr &record : records) {
        if (const GatewayPtr listed = _gateways.getGateway(record->gatewayId()))
            record = listed;
    }
    _gateways.setItems(records);
    if (stored->holdsPasskeys())
        store();
}

void DomvariModel::clear()
{
    _signIn = std::make_unique<QObject>();
    hrefDomvariGateways.clear();
    _gateway.reset();
    _gateways.clear();
    store();
    GatewaySecrets::clear();
    zcloud::CloudSyncManager::getInstance()->setLastChanged(DomvariGatewaysModel::UNIQUE_NAME,
                                                            zcloud::CloudSyncManager::EMPTY_DATE);
    reopen = false;
    urlFragment.clear();
    _hasLoadEnded = false;
    _loadFault = {};
}

void DomvariModel::onItemsChanged()
{
    if (_gateway)
        _gateway = _gateways.getGateway(_gateway->gatewayId());
    setSelectedIndex(int(std::max<qsizetype>(0, _gateways.items().indexOf(_gateways.getGateway(_selectedId)))));
    updateStates();
}

void DomvariModel::setSelectedIndex(int index)
{
    const GatewayPtr selected = _gateways.items().value(index);
    _selectedId = selected ? selected->gatewayId() : QString();
    assign(this, _selectedIndex, index, &DomvariModel::selectedIndexChanged);
}

void DomvariModel::selectDomvariGateway(const QString &gatewayId)
{
    if (const GatewayPtr found = _gateways.getGateway(gatewayId)) {
        _gateway = found;
        setSelectedIndex(int(_gateways.items().indexOf(found)));
    }
}

GatewayPtr DomvariModel::rememberedGateway()
{
    QJsonObject remembered = GatewaySecrets::selectedGateway();
    if (remembered.isEmpty())
        return nullptr;
    if (GatewayPtr listed = _gateways.getGateway(remembered["gatewayId"].toString()))
        return listed;
    // The stored form keeps the address at which the gateway was opened last, where any host may answer by now.
    remembered["localAddress"] = QJsonValue::Null;
    remembered["localDevice"] = false;
    auto gateway = std::make_shared<DomvariGatewayModel>(daos());
    gateway->init(remembered);
    gateway->hrefSessions = hrefSessions;
    updateState(*gateway);
    return gateway;
}

QString DomvariModel::localAddressOf(const QString &gatewayId) const
{
    // The records that the states are kept for: those of the list, and a current gateway that it does not hold.
    GatewayPtr record = _gateways.getGateway(gatewayId);
    if (!record && _gateway && _gateway->gatewayId() == gatewayId)
        record = _gateway;
    return record && _connectionType == ConnectionType::Wifi && !isContested(gatewayId) ? record->localAddress()
                                                                                        : QString();
}

bool DomvariModel::isContested(const QString &gatewayId) const
{
    return _connectionType == ConnectionType::Wifi && _lanGateways.isContested(gatewayId);
}

void DomvariModel::setActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    _lanOnlyDetectionDAO = daos()->getDAO<LanOnlyDetectionDAO>();
    if (active) {
        _lanOnlyDetectionDAO->addListener(this, [this](const LanOnlyEvent &event) {
            setLanOnly(event.status == LanOnlyDetectionDAO::Status::LAN_ONLY);
        });
    } else {
        _lanOnlyDetectionDAO->removeListener(this);
        setLanOnly(false);
    }
    onConnectionChanged();
    qCDebug(lc).noquote() << statusInfo();
}

void DomvariModel::setLanOnly(bool lanOnly)
{
    if (assign(this, _lanOnly, lanOnly, &DomvariModel::lanOnlyChanged))
        updateStates();
}

QString DomvariModel::statusInfo() const
{
    if (!_lanOnlyDetectionDAO)
        return {};
    const MDNSManager *browser = MDNSManager::existingInstance();
    return QString("%1 | lan Only: %2 | mdns: %3 | ")
        .arg(_lanOnlyDetectionDAO->statusInfo(), _lanOnly ? "true" : "false",
             browser && browser->started() ? "true" : "false");
}

void DomvariModel::setMDNSActivated(bool activated)
{
    if (MDNSManager *browser = MDNSManager::existingInstance())
        activated ? browser->start() : browser->stop();
}

void DomvariModel::onConnectionChanged()
{
    const ConnectionType type = MobileConnectionManager::getInstance()->connectionType();
    const bool browse = _active && type == ConnectionType::Wifi;
    if (browse) {
        connect(MDNSManager::getInstance(), &MDNSManager::entriesChanged, this, &DomvariModel::onEntriesChanged,
                Qt::UniqueConnection);
    }
    setMDNSActivated(browse);
    _active ? _matchTimer.start() : _matchTimer.stop();
    if (std::exchange(_connectionType, type) != type)
        updateStates();
}

void DomvariModel::onEntriesChanged()
{
    matchGateways(LanGateways::Pass::Changes);
}

void DomvariModel::matchGateways(LanGateways::Pass pass)
{
    // That the browser rests says nothing against a gateway, whose web interface may be open at this moment.
    const MDNSManager *browser = MDNSManager::existingInstance();
    if (!browser)
        return;
    if (!browser->started() && MobileConnectionManager::getInstance()->connectionType() == ConnectionType::Wifi) {
        _lanGateways.forgetAnswers();
        return;
    }
    _lanGateways.match(*browser, *daos()->getDAO<ZhciDAO>(), pass);
}

void DomvariModel::updateStates()
{
    const QList<GatewayPtr> records = _gateways.items();
    for (const GatewayPtr &record : records)
        updateState(*record);
    // One opened from what was stored, before the list holds it, follows the local network as well.
    if (_gateway && !records.contains(_gateway))
        updateState(*_gateway);
}

void DomvariModel::updateState(DomvariGatewayModel &record)
{
    const QString address = _lanGateways.addressOf(record.gatewayId());
    if (_connectionType == ConnectionType::Wifi) {
        // An address outlives its match: a gateway that is silent for a moment is most likely still there. Not so
        // one whose serial number several addresses claim: the last match may have been the wrong one.
        if (_lanGateways.isContested(record.gatewayId()))
            record.setLocalAddress({});
        else if (!address.isEmpty())
            record.setLocalAddress(address);
        const State withoutCloud = record.localAddress().isEmpty() ? State::Offline : State::LanOnly;
        record.setState(_lanOnly ? withoutCloud : State::Online);
    } else if (_connectionType != ConnectionType::Unset) {
        record.setLocalAddress({});
        record.setState(_connectionType == ConnectionType::Mobile ? State::Online : State::Offline);
    }
    record.setLocalDevice(!address.isEmpty());
}

} // namespace domvari
