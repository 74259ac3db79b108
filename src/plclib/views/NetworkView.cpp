/*
 * Passes on PLCManager's firmware flag together with its change signal, so that QML bindings on it
 * are read again.
 */
#include "plclib/views/NetworkView.h"

#include "plclib/PLCManager.h"

namespace plclib {

NetworkView::NetworkView()
{
    connect(PLCManager::getInstance(), &PLCManager::isBuggedFirmwareChanged, this,
            &NetworkView::isBuggedFirmwareChanged);
}

bool NetworkView::isBuggedFirmware()
{
    return PLCManager::getInstance()->isBuggedFirmware();
}

} // namespace plclib
