/*
 * Apply sends the leave command for the held adapter through a confirmation bound to that command,
 * whose waiting signal is passed on as the view's own.
 */
#include "plclib/views/RemoveView.h"

#include "plclib/PLCManager.h"
#include "plclib/zhci/messages/Set.h"

namespace plclib {

RemoveView::RemoveView(PLCDataPtr adapter)
    : _plcData(std::move(adapter)), _confirmation(Confirmation::of<Set::Remote_Device_Commands_LeaveAVLN>(this))
{
    connect(_confirmation, &Confirmation::waitingChanged, this, &RemoveView::waitingToApplyParametersChanged);
    connect(this, &View::applyClicked, this,
            [this] { _confirmation->send([this] { PLCManager::getInstance()->leaveAVLN(_plcData); }); });
}

} // namespace plclib
