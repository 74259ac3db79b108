/*
 * Ties a command's outcome to the screen that sent it. The constructor connects success, error and
 * cancel, each of which ends the wait that send() began. Outcomes that arrive while the screen is
 * not active are ignored.
 */
#include "plclib/views/Confirmation.h"

#include "plclib/PLCManager.h"
#include "plclib/views/ErrorReport.h"
#include "ui/navigation/ViewNavigator.h"

namespace plclib {

Confirmation::Confirmation(ui::View *screen, bool (*isAwaited)(const zHCISetMessage &)) : QObject(screen)
{
    const PLCManager *manager = PLCManager::getInstance();
    connect(manager, &PLCManager::commandSuccess, this, [this, screen, isAwaited](const zHCISetMessagePtr &message) {
        if (!isAwaited(*message) || !screen->isActive())
            return;
        // The first pop leaves this screen, the second the one beneath it.
        screen->navigator()->popView();
        screen->navigator()->popView();
        setWaiting(false);
    });
    connect(manager, &PLCManager::error, this, [this, screen](const zHCIErrorEvent &event) {
        if (!screen->isActive())
            return;
        reportError("PLCParameters", event);
        setWaiting(false);
    });
    connect(screen, &ui::View::cancelClicked, this, [this, screen] {
        screen->pop();
        setWaiting(false);
    });
}

void Confirmation::send(const std::function<void()> &command)
{
    if (_waiting)
        return;
    // Set before the command runs, so that an outcome reported during the call is not overwritten
    // afterwards.
    setWaiting(true);
    command();
}

void Confirmation::setWaiting(bool waiting)
{
    if (std::exchange(_waiting, waiting) != waiting)
        emit waitingChanged(waiting);
}

} // namespace plclib
