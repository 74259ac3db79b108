/*
 * Broadcasts a wake-up and a search request, stores each answer and reports it at once through
 * devicesFound(). The timer's tick repeats the broadcast, and its completion ends the search.
 * Starting also lets login challenges and server answers count again.
 */
#include "ipcam/engine/LanSearch.h"

#include "common/utils/Assign.h"

namespace ipcam {

LanSearch::LanSearch(EngineState &state, CamLink &link, FallbackCall &fallback)
    : _state(state), _link(link), _fallback(fallback)
{
    connect(&_timeout, &platform::Timer::tick, this, &LanSearch::sendLanDiscovery);
    connect(&_timeout, &platform::Timer::completed, this, &LanSearch::handlerLANDiscoverTimeout);
}

void LanSearch::start()
{
    _timeout.start();
    common::assign(this, _running, true, &LanSearch::runningChanged);
    _state.answers.answerAgain();
    _state.ignoreServerAnswer = false;
    _link.listen(BROADCAST_PORT);
    sendLanDiscovery();
}

bool LanSearch::recallCurrentCam()
{
    const P2PIPCam_CONFIGMSG_RSP *answer = _lanDevices.response(_state.deviceId());
    if (!answer)
        return false;
    // Only the timer starts here, so the end is handled as after a search while isRunning() does
    // not change.
    _timeout.start();
    emit devicesFound({*answer});
    return true;
}

void LanSearch::handle(const P2PIPCam_CONFIGMSG_RSP &answer)
{
    _lanDevices.storeItem(answer);
    emit devicesFound({answer});
}

void LanSearch::sendLanDiscovery()
{
    _link.broadcast(P2PIPCam_WAKEUP::MSG_BODY);
    _link.broadcast(P2PIPCam_CONFIGMSG_REQ::MSG_BODY);
}

void LanSearch::handlerLANDiscoverTimeout()
{
    common::assign(this, _running, false, &LanSearch::runningChanged);
    _fallback.avoidAlternateFunctionCall();
    // The empty event marks the end of the search and is sent even if cameras have answered. It is
    // left out without a current camera, or while server answers are ignored.
    if (_state.hasCam() && !_state.ignoreServerAnswer)
        emit devicesFound({});
}

} // namespace ipcam
