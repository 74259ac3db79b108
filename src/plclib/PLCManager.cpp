/*
 * Keeps the list of powerline adapters in step with what the finder discovers and the controller's
 * answers report. The first verified adapter becomes the default one, and that starts a refresh;
 * answers are merged into the list before the matching signal goes out, so a listener reads
 * current records. Commands pass through sendTo(), which reports an error when there is no default
 * adapter. A lost adapter clears the default and asks for a new search, which searchAgain() spaces
 * out.
 */
#include "plclib/PLCManager.h"

#include "common/utils/MobileConnectionManager.h"
#include "plclib/faq/FAQ_Message.h"
#include "plclib/faq/PLC_zHCI_AdapterFinder.h"
#include "plclib/zhci/messages/Query.h"
#include "plclib/zhci/messages/Set.h"
#include "plclib/zhci/zHCIMessageController.h"

namespace plclib {

PLCManager::PLCManager()
    : _finder(PLC_zHCI_AdapterFinder::getInstance()), _controller(zHCIMessageController::getInstance())
{
    using Controller = zHCIMessageController;
    connect(_finder, &PLC_zHCI_AdapterFinder::adapterFound, this, &PLCManager::onAdapterFound);
    connect(_controller, &Controller::devicesFound, this, &PLCManager::onDevicesFound);
    connect(_controller, &Controller::dataRatesFound, this, &PLCManager::onDataRatesFound);
    // Connected after onDataRatesFound(): slots run in the order of connection, so the records
    // hold the new rates when this signal is passed on.
    connect(_controller, &Controller::dataRatesFound, this, &PLCManager::dataRatesFound);
    connect(_controller, &Controller::commandSuccess, this, &PLCManager::onCommandSuccess);
    connect(_controller, &Controller::error, this, &PLCManager::onError);

    const auto storeGuestValue = [this]<typename Value>(void (Controller::*found)(Value, const QString &),
                                                        void (PLCData::*store)(Value)) {
        // The answering URL picks the record. Nothing is stored when no listed adapter has that
        // URL.
        connect(_controller, found, this, [this, store](Value value, const QString &fromURL) {
            if (const auto record = _devices.find([&](const PLCData &known) { return known.zHCIAPIURL() == fromURL; }))
                std::invoke(store, *record, value);
        });
    };
    storeGuestValue(&Controller::guestAccountActiveFound, &PLCData::setGuestAccountActive);
    storeGuestValue(&Controller::guestAccountSSIDFound, &PLCData::setGuestAccountSSID);
    storeGuestValue(&Controller::guestAccountPasswordFound, &PLCData::setGuestAccountPassword);

    connect(&_searchPause, &platform::Timer::completed, this, [this] {
        if (_isSearchDue && !zHCIAdapterFound())
            searchAgain();
    });
}

PLCManager *PLCManager::getInstance(const QString &macAddress)
{
    PLCManager *manager = Singleton::getInstance();
    // Each call sets the address anew, so a later call without an argument goes back to the
    // monitor's. Upper case is what the prefixes in isHTCAddress() are compared with.
    manager->_macAddress =
        (macAddress.isEmpty() ? common::MobileConnectionManager::getInstance()->macAddress() : macAddress).toUpper();
    manager->_finder->setHTCDevice(manager->isHTCDevice());
    return manager;
}

int PLCManager::getDataRateColorValue(int dataRate)
{
    // 30 and 15 Mbit/s of payload, as gross rates.
    constexpr double GOOD = 30.0 * 21 / 16;
    constexpr double FAIR = 15.0 * 21 / 16;
    // The limits come to 39.375 and 19.6875, so 40 gives 3, 39 and 20 give 2, 19 gives 1, and 0 or
    // less gives 0.
    return dataRate >= GOOD ? 3 : dataRate >= FAIR ? 2 : dataRate > 0 ? 1 : 0;
}

void PLCManager::initialize()
{
    if (std::exchange(_initialized, true))
        return;
    _devices.clear();
    _finder->initialize();
}

void PLCManager::exit()
{
    _initialized = false;
    _finder->exit();
}

bool PLCManager::isHTCDevice() const
{
    return FAQ_whoisthere::isHTCAddress(_macAddress);
}

bool PLCManager::zHCIAdapterFound() const
{
    return _controller->defaultAdapter() != nullptr;
}

PLCDataPtr PLCManager::getLocalDevice() const
{
    const PLCDataPtr local = _devices.find(&PLCData::isLocal);
    return local ? local : _devices.records().value(0);
}

template <typename Message, typename... Arguments>
void PLCManager::send(const Arguments &...arguments)
{
    sendTo(nullptr, std::make_shared<Message>(arguments...));
}

template <typename Message, typename... Arguments>
void PLCManager::sendForNetwork(const Arguments &...arguments)
{
    // The message carries the MAC address of a listed adapter, so an empty list counts as no
    // adapter even while a default adapter is known.
    if (const PLCDataPtr local = getLocalDevice())
        send<Message>(local->macAddress(), arguments...);
    else
        reportNoAdapter();
}

void PLCManager::sendTo(const PLCDataPtr &adapter, const std::shared_ptr<zHCIBaseMessage> &message)
{
    if (zHCIAdapterFound())
        _controller->send(message, adapter);
    else
        reportNoAdapter();
}

void PLCManager::reportNoAdapter()
{
    // Queued, so that a caller that starts waiting right after the command still gets the error.
    QMetaObject::invokeMethod(
        this, [this] { emit error({zHCIErrorEvent::ADAPTER_NOT_FOUND}); }, Qt::QueuedConnection);
}

void PLCManager::getDevices()
{
    emit error({zHCIErrorEvent::HIDE});
    _devices.clear();
    if (!zHCIAdapterFound()) {
        // When the search succeeds, onAdapterFound() comes back here and the queries are sent.
        _finder->reset();
        return;
    }
    _finder->sendFAQWhoisThere();
    send<Query::Local>();
    send<Query::Remote>();
}

void PLCManager::setUserString(const PLCDataPtr &adapter, const QString &name)
{
    if (adapter && adapter->isLocal())
        send<Set::Local_Device_Config_UserString>(adapter->macAddress(), name);
    else if (adapter)
        send<Set::Remote_Device_Config_UserString>(adapter->macAddress(), name);
}

void PLCManager::setAVLNPassword(const QString &password)
{
    if (!password.isEmpty())
        sendForNetwork<Set::Local_Device_Commands_AVLNPassword>(password);
}

void PLCManager::addRemote(const QString &securityId)
{
    if (securityId.isEmpty())
        return;
    // Taken now, since a refresh that runs meanwhile may list the newcomer before the adapter confirms the ID. A list
    // that a refresh has just emptied would take every adapter for a newcomer.
    if (!_devices.isEmpty()) {
        _listedWhenAdding.emplace();
        for (const PLCDataPtr &record : _devices.records())
            _listedWhenAdding->insert(record->macAddress());
    }
    sendForNetwork<Set::Local_Device_Commands_AddRemote>(securityId);
}

void PLCManager::leaveAVLN(const PLCDataPtr &adapter)
{
    if (adapter)
        send<Set::Remote_Device_Commands_LeaveAVLN>(adapter->macAddress());
}

void PLCManager::factoryReset(const PLCDataPtr &adapter)
{
    if (adapter && adapter->isLocal())
        send<Set::Local_Device_Commands_FactoryReset>(adapter->macAddress());
    else if (adapter)
        send<Set::Remote_Device_Commands_FactoryReset>(adapter->macAddress());
}

void PLCManager::factoryResetNetwork()
{
    sendForNetwork<Set::Local_Device_Commands_FactoryResetNetwork>();
}

void PLCManager::getTxRatesForLocal(const QString &macAddress)
{
    if (!macAddress.isEmpty())
        send<Query::Local_Device>(macAddress);
}

void PLCManager::getTxRatesForRemote(const QString &macAddress)
{
    if (!macAddress.isEmpty())
        send<Query::Remote_Device>(macAddress);
}

void PLCManager::getTxRates(const PLCData &adapter)
{
    if (adapter.isLocal())
        getTxRatesForLocal(adapter.macAddress());
    else
        getTxRatesForRemote(adapter.macAddress());
}

// An access point cannot be reached through the powerline network: its own adapter has to be asked.
PLCDataPtr PLCManager::guestTarget(const PLCDataPtr &adapter) const
{
    const PLCDataPtr defaultAdapter = _controller->defaultAdapter();
    // Null stands for the default adapter, so a message for that adapter itself takes the ordinary
    // way. Addresses are compared, since the listed record and the discovered one can be separate
    // objects.
    return adapter && defaultAdapter && adapter->ipAddress() != defaultAdapter->ipAddress() ? adapter : nullptr;
}

void PLCManager::readGuestAccountInfo(const PLCDataPtr &adapter)
{
    if (!adapter)
        return;
    // Checked once for all three queries, which would otherwise each report the missing adapter.
    if (!zHCIAdapterFound()) {
        reportNoAdapter();
        return;
    }
    const PLCDataPtr target = guestTarget(adapter);
    sendTo(target, std::make_shared<Query::AP2_Active>());
    sendTo(target, std::make_shared<Query::AP2_SSID>());
    sendTo(target, std::make_shared<Query::AP2_WPAKey>());
}

void PLCManager::activateGuestAccount(bool power, const PLCDataPtr &adapter)
{
    sendTo(guestTarget(adapter), std::make_shared<Set::AP2_Active>(power));
}

void PLCManager::onAdapterFound(const PLCDataPtr &found)
{
    const PLCDataPtr current = _controller->defaultAdapter();
    if (!current) {
        // Has to precede getDevices(), which without a default adapter would reset the finder
        // instead of asking for the list.
        _controller->setDefaultAdapter(found);
        emit zHCIAdapterFoundChanged();
        common::assign(this, _isBuggedFirmware, found->isBuggedFirmware(), &PLCManager::isBuggedFirmwareChanged);
        getDevices();
    } else if (current->equals(*found)) {
        // The same adapter, verified again, perhaps at a new address.
        _controller->setDefaultAdapter(found);
    }
    // A distant adapter may be listed before its own answer has come through.
    if (const PLCDataPtr listed = _devices.find(found->macAddress()))
        listed->mergeDiscovered(*found);
    emit adapterFound(found);
}

void PLCManager::onDevicesFound(const QList<zHCIDevice> &devices)
{
    // Each record is completed with what the finder has learned from that adapter's status
    // document; onAdapterFound() covers the case that the document arrives later.
    _devices.merge(devices, [this](PLCData &record) {
        if (const PLCDataPtr discovered = _finder->getDeviceInfo(record.macAddress()))
            record.mergeDiscovered(*discovered);
    });
    emit devicesFound();
    // An adapter takes its time to join, so the newcomer may come with any later answer.
    if (_listedBeforeAdding) {
        // With A and B noted before the ID was sent, an answer that lists A, B and C reports C.
        // The set is dropped before the signal, so a newcomer is reported once.
        if (const PLCDataPtr added = _devices.find(
                [this](const PLCData &record) { return !_listedBeforeAdding->contains(record.macAddress()); })) {
            _listedBeforeAdding.reset();
            emit adapterAdded(added);
        }
    }
}

void PLCManager::onDataRatesFound(const QList<zHCIDataRate> &dataRates)
{
    // An answer without rates leaves the last known ones in place.
    if (!dataRates.isEmpty())
        _devices.setDataRates(dataRates);
}

void PLCManager::onCommandSuccess(const zHCISetMessagePtr &message)
{
    if (const auto *rename = dynamic_cast<const Set::Rename *>(message.get())) {
        if (const PLCDataPtr record = _devices.find(rename->macAddress))
            record->setName(rename->userString);
        _devices.sortAgain();
    } else if (const auto *leave = dynamic_cast<const Set::Remote_Device_Commands_LeaveAVLN *>(message.get())) {
        _devices.removeIf([&](const PLCData &record) { return record.macAddress() == leave->macAddress; });
    } else if (message->isAnyOf<Set::Local_Device_Commands_AddRemote>()) {
        // Moving the set here arms onDevicesFound(). If no set was taken, no newcomer is reported.
        _listedBeforeAdding = std::exchange(_listedWhenAdding, std::nullopt);
        // The remote records are dropped and asked for again; the local one stays, so commands for
        // the network still find a MAC address meanwhile.
        _devices.removeIf(std::not_fn(&PLCData::isLocal));
        _controller->send(std::make_shared<Query::Remote>());
    } else if (const auto *guest = dynamic_cast<const Set::AP2_Active *>(message.get())) {
        // Matching by URL finds the access point that was addressed; the signal below goes out
        // even if none is listed.
        const PLCDataPtr record = _devices.find([&](const PLCData &known) {
            return known.isGuestAccountCapable() && known.zHCIAPIURL() == guest->request.url;
        });
        if (record)
            record->setGuestAccountActive(guest->power);
        emit guestAccountActiveFound(guest->power, guest->request.url);
    }
    emit commandSuccess(message);
}

void PLCManager::onError(const zHCIErrorEvent &event)
{
    if (event.isAdapterNotFound() || event.isFault()) {
        // Without a default adapter the next one found takes the first branch of onAdapterFound(),
        // which refreshes the list. The check keeps the change signal from repeating when the
        // adapter is already gone.
        if (zHCIAdapterFound()) {
            _controller->setDefaultAdapter(nullptr);
            emit zHCIAdapterFoundChanged();
        }
        searchAgain();
    }
    emit error(event);
}

void PLCManager::searchAgain()
{
    // A failure at 0 s searches at once and starts the two-second pause; failures at 0.5 s and 1 s
    // only leave a mark, and one search follows when the pause ends, unless an adapter has been
    // found by then.
    _isSearchDue = _searchPause.running();
    if (_isSearchDue)
        return;
    _searchPause.restart();
    _finder->reset();
}

} // namespace plclib
