/*
 * Keeps a carousel of adapters in step with PLCManager's list. Refreshes come from the timer, from
 * the application's activation and from QML; with Wi-Fi on, they ask for the devices and arrange
 * checks that put up a message if the list is still empty. When devices are found, the message
 * goes and the local adapter's rates are requested. The chosen page lives in _model, which is
 * taken from the view's data on entering the stage and written back on leaving it.
 */
#include "plclib/views/PLCView.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "platform/LifeCycle.h"
#include "plclib/PLCManager.h"
#include "plclib/views/AddView.h"
#include "plclib/views/ErrorReport.h"
#include "plclib/views/PLCSettings.h"
#include "plclib/views/SecurityView.h"
#include "tile/TileManager.h"
#include "tile/persistence/ApplicationPersistenceManager.h"

using common::LocalizationUtils::getString;
using Cause = tile::OfflineMessage::Cause;

namespace plclib {
namespace {

bool isWifiActive()
{
    return common::MobileConnectionManager::getInstance()->isWifiActive();
}

void forgetViewName()
{
    tile::ApplicationPersistenceManager::getInstance()->setViewName("");
}

} // namespace

PLCView::PLCView() : _manager(PLCManager::getInstance())
{
    setActionBarVisible(true);
    storeViewName = true;
    needActiveNetwork = true;
    connect(this, &View::backKeyPressed, this, forgetViewName);
}

void PLCView::onAddedToStage()
{
    BaseView::onAddedToStage();
    // Must come before followList(), which already selects the page that the model names.
    _model = dataAs<PLCModel>();
    followList();

    listen(_manager, &PLCManager::error, &PLCView::handlerError);
    listen(_manager, &PLCManager::devicesFound, &PLCView::handlerDevicesFound);
    listen(_manager, &PLCManager::adapterAdded, &PLCView::showAdapter);
    listen(platform::LifeCycle::getInstance(), &platform::LifeCycle::activated, &PLCView::refreshDevices);
    listen(&_refreshTimer, &platform::Timer::tick, &PLCView::handlerRefreshDevices);
    // A disabled view asks for nothing; enabling it starts a full period anew.
    listen(this, &View::enabledChanged, [this] { isEnabled() ? _refreshTimer.restart() : _refreshTimer.stop(); });
    _refreshTimer.start();
}

void PLCView::creationCompleteHandler()
{
    BaseView::creationCompleteHandler();
    scheduleCheck(CONNECTING_DELAY, &PLCView::displayLabelConnecting);
    if (isWifiActive()) {
        handlerRefreshDevices();
        return;
    }
    // The Wi-Fi may be back by the time of the checks.
    _manager->getDevices();
    scheduleCheck(TIME_OUT_DELAY, &PLCView::displayLabelTimeOut);
    requireWifi();
}

void PLCView::onRemovedFromStage()
{
    BaseView::onRemovedFromStage();
    setData(QVariant::fromValue(_model));
}

void PLCView::followList()
{
    AdapterList *devices = _manager->devices();
    _carousel->setDataProvider(devices);
    // Runs before selectedIndexChanged is listened to, so this first selection does not write to
    // the model.
    restorePage();
    listen(devices, &AdapterList::modelAboutToBeReset, [this] { _isListChanging = true; });
    listen(devices, &AdapterList::modelReset, [this] {
        // The page is restored while the flag is still set, so neither the carousel's fallback nor
        // this selection is remembered. With a model of index 2 and adapter X, and X now at index
        // 1, the carousel goes to 1 and the model stays as it was.
        restorePage();
        _isListChanging = false;
        emit localRateChanged();
    });
    listen(devices, &AdapterList::dataChanged, &PLCView::localRateChanged);
    listen(_carousel, &ui::Carousel::selectedIndexChanged, &PLCView::rememberPage);
}

void PLCView::rememberPage()
{
    const int index = _carousel->selectedIndex();
    // value() gives a null pointer for an index outside the list, such as -1, and the model then
    // keeps its last page.
    if (const PLCDataPtr adapter = _manager->devices()->records().value(index); adapter && !_isListChanging)
        _model = {index, adapter->macAddress()};
}

void PLCView::showAdapter(const PLCDataPtr &adapter)
{
    // Only the address is set, because restorePage() looks it up before it considers the index.
    _model.selectedMacAddress = adapter->macAddress();
    restorePage();
}

void PLCView::restorePage()
{
    const AdapterList *devices = _manager->devices();
    const PLCDataPtr adapter = devices->find(_model.selectedMacAddress);
    // The address wins over the index, as adapters can change places; the index serves when the
    // adapter is gone. An empty list leaves both the carousel and the model alone.
    if (!devices->isEmpty())
        _carousel->setSelectedIndex(adapter ? int(devices->records().indexOf(adapter)) : _model.selectedIndex);
}

int PLCView::localRate() const
{
    // Starting at 0 gives an empty list a rate of 0; rates of 0, 120 and 85 give 120.
    int best = 0;
    for (const PLCDataPtr &adapter : _manager->devices()->records())
        best = std::max(best, adapter->txRate());
    return best;
}

void PLCView::goToStart()
{
    forgetViewName();
    tile::TileManager::getInstance()->goToHomeView();
}

void PLCView::openAdd()
{
    if (requireWifi())
        push<AddView>();
}

void PLCView::openSecurity()
{
    if (requireWifi())
        push<SecurityView>();
}

void PLCView::handlerItemEdit()
{
    if (const PLCDataPtr adapter = _manager->devices()->records().value(_carousel->selectedIndex())) {
        // Otherwise the page is remembered only when the selection changes, which need not have
        // happened since the list was last reset.
        rememberPage();
        push<PLCSettings>(adapter);
    }
}

void PLCView::refreshDevices()
{
    if (!requireWifi())
        return;
    // Restarted so that the next tick comes a full period after this refresh. Unlike a tick, this
    // one gives the adapters 10 seconds before an empty list is mentioned.
    _refreshTimer.restart();
    _manager->getDevices();
    scheduleCheck(CONNECTING_DELAY, &PLCView::displayLabelConnecting);
    scheduleCheck(TIME_OUT_DELAY, &PLCView::displayLabelTimeOut);
}

void PLCView::handlerRefreshDevices()
{
    if (!requireWifi())
        return;
    _manager->getDevices();
    // On a tick the list has had time to fill, so the search is announced at once if it is empty.
    displayLabelConnecting();
    scheduleCheck(TIME_OUT_DELAY, &PLCView::displayLabelTimeOut);
}

void PLCView::handlerDevicesFound()
{
    displayOfflineStatusMessage(true);
    // After each part of the list, since rates reach only the adapters that are listed when they arrive.
    if (const PLCDataPtr local = _manager->getLocalDevice(); local && local->isLocal())
        _manager->getTxRatesForLocal(local->macAddress());
}

void PLCView::handlerError(const zHCIErrorEvent &event)
{
    // The hide signal clears the message in the page. A missing adapter is told there too, but
    // only with Wi-Fi on, since requireWifi() has otherwise just put up its own message; other
    // errors go to the error screen.
    if (event.isHide())
        displayOfflineStatusMessage(true);
    else if (!event.isAdapterNotFound())
        reportError("PLCView", event);
    else if (requireWifi())
        configureMessageToDisplay(false, errorText(event), true, Cause::NothingFound);
}

bool PLCView::requireWifi()
{
    if (!isWifiActive())
        configureMessageToDisplay(false, getString("views.PLC.PLCView.message.ActivateWifi"), false, Cause::NoWifi);
    return isWifiActive();
}

bool PLCView::isSearching() const
{
    // Tested when a check fires, not when it is scheduled: a list that has filled meanwhile, or
    // Wi-Fi that has gone, keeps the search messages away.
    return isWifiActive() && _manager->devices()->isEmpty();
}

void PLCView::displayLabelConnecting()
{
    if (isSearching())
        configureMessageToDisplay(false, getString("views.PLC.PLCView.message.AdapterNotFound"), true,
                                  Cause::NothingFound);
}

void PLCView::displayLabelTimeOut()
{
    if (isSearching())
        configureMessageToDisplay(false, getString("views.PLC.PLCView.message.TimeOut"), false, Cause::NothingFound);
}

void PLCView::scheduleCheck(std::chrono::seconds delay, void (PLCView::*check)())
{
    platform::Timer::singleShot(delay, this, [this, check] { (this->*check)(); });
}

} // namespace plclib
