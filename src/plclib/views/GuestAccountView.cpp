/*
 * Apply sends the switch position to the adapter through PLCManager and marks the screen as busy.
 * A success for that command starts the restart timer, and the end of the timer leaves the screen.
 * An error takes away the note and the busy state instead, so that the user can try again.
 */
#include "plclib/views/GuestAccountView.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/LifeCycle.h"
#include "plclib/PLCManager.h"
#include "plclib/views/ErrorReport.h"
#include "plclib/zhci/messages/Set.h"

namespace plclib {

GuestAccountView::GuestAccountView(PLCDataPtr adapter)
    : AdapterView(std::move(adapter)), _lastKnownActive(plcData->guestAccountActive())
{
    // Set before the signal is connected, so that filling in the first value announces no change.
    _switch->setSelected(_lastKnownActive);
    connect(_switch, &ui::CheckableField::selectedChanged, this, &GuestAccountView::switchValueChanged);
    connect(plcData.get(), &PLCData::propertyChange, this, &GuestAccountView::followAdapter);
    connect(&_restartWait, &platform::Timer::completed, this, &GuestAccountView::endRestartWait);
    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, [this] {
        PLCManager::getInstance()->activateGuestAccount(switchValue(), plcData);
        setWaiting(true);
    });
}

void GuestAccountView::flipSwitch(bool on)
{
    // toggle() inverts, so writing the value that the switch already has must do nothing.
    if (on != switchValue())
        _switch->toggle();
}

void GuestAccountView::onAddedToStage()
{
    AdapterView::onAddedToStage();
    listen(PLCManager::getInstance(), &PLCManager::commandSuccess, &GuestAccountView::onCommandSuccess);
    listen(PLCManager::getInstance(), &PLCManager::error, &GuestAccountView::onError);
}

// The name or the key arriving must not undo what the user has just switched.
void GuestAccountView::followAdapter()
{
    const bool active = plcData->guestAccountActive();
    // Only a change of the adapter's own value moves the switch. If the adapter last said off and
    // the user has switched on, another property change still finds off and off, and the user's
    // choice stays.
    if (std::exchange(_lastKnownActive, active) != active)
        _switch->setSelected(active);
}

void GuestAccountView::onCommandSuccess(const zHCISetMessagePtr &message)
{
    // Other set commands report through the same signal, and their success must not start the
    // wait.
    if (!message->isAnyOf<Set::AP2_Active>() || !isActive())
        return;
    setInfoText(common::LocalizationUtils::getString("views.PLC.GuestAccountView.restarting"));
    _restartWait.restart();
}

void GuestAccountView::onError(const zHCIErrorEvent &event)
{
    if (event.isHide())
        return;
    reportError("PLCParameters/GuestAccount", event);
    setInfoText({});
    setWaiting(false);
}

void GuestAccountView::endRestartWait()
{
    // With the application in the background the screen stays until the next activation and is
    // popped then.
    const auto *lifeCycle = platform::LifeCycle::getInstance();
    if (lifeCycle->isActive())
        pop();
    else
        listen(lifeCycle, &platform::LifeCycle::activated, &View::pop);
}

} // namespace plclib
