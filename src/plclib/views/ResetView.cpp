/*
 * Apply sends the factory reset of this adapter through a confirmation bound to the FactoryReset
 * message, and the confirmation's waiting state becomes the busy flag of the screen.
 */
#include "plclib/views/ResetView.h"

#include "plclib/PLCManager.h"
#include "plclib/views/Confirmation.h"
#include "plclib/zhci/messages/Set.h"

namespace plclib {

ResetView::ResetView(PLCDataPtr adapter) : AdapterView(std::move(adapter))
{
    auto *confirmation = Confirmation::of<Set::FactoryReset>(this);
    connect(confirmation, &Confirmation::waitingChanged, this, &BaseStatesView::setWaiting);
    connect(this, &View::applyClicked, this,
            [this, confirmation] { confirmation->send([this] { PLCManager::getInstance()->factoryReset(plcData); }); });
}

} // namespace plclib
