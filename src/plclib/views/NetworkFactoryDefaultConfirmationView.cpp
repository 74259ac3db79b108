/*
 * Apply hands the confirmation a callback that sends the reset. The confirmation is bound to the
 * matching set message, and confirm() ties it to the busy flag.
 */
#include "plclib/views/NetworkFactoryDefaultConfirmationView.h"

#include "plclib/PLCManager.h"
#include "plclib/zhci/messages/Set.h"

namespace plclib {

NetworkFactoryDefaultConfirmationView::NetworkFactoryDefaultConfirmationView()
{
    Confirmation *confirmation = confirm<Set::Local_Device_Commands_FactoryResetNetwork>();
    connect(this, &View::applyClicked, this,
            [confirmation] { confirmation->send([] { PLCManager::getInstance()->factoryResetNetwork(); }); });
}

} // namespace plclib
