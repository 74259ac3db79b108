/*
 * Either answer goes to CamManager and then closes the popup; the timer that starts on opening
 * ends the same way as a No.
 */
#include "ipcam/popups/DisconnectRelayed.h"

#include "ipcam/CamManager.h"

namespace ipcam {

DisconnectRelayed::DisconnectRelayed(QObject *parent) : PopupBase(parent)
{
    connect(&_inputTimer, &platform::Timer::completed, this, &DisconnectRelayed::leave);
}

void DisconnectRelayed::stay()
{
    CamManager::getInstance()->restartRelayedTimer();
    close();
}

void DisconnectRelayed::leave()
{
    CamManager::getInstance()->disconnectFromRelayed();
    close();
}

} // namespace ipcam
