// The one step that the engine takes next if the answer it waits for does not come.
#pragma once

#include "common/utils/SuspendTimer.h"

namespace ipcam {

class FallbackCall
{
public:
    static constexpr std::chrono::milliseconds DELAY{5000};

    FallbackCall()
    {
        QObject::connect(&_trigger, &platform::Timer::tick, &_trigger, [this] {
            _trigger.stop();
            std::exchange(_alternateFunctionCall, {})();
        });
    }

    bool isPending() const { return _trigger.running(); }

    /// Replaces the pending call, and waits the whole delay anew.
    void alternateCall(std::function<void()> call)
    {
        _alternateFunctionCall = std::move(call);
        _trigger.restart();
    }

    void avoidAlternateFunctionCall()
    {
        _alternateFunctionCall = {};
        _trigger.stop();
    }

private:
    std::function<void()> _alternateFunctionCall;
    /// It repeats, so a call that falls due in the background runs once the application is back.
    common::SuspendTimer _trigger{DELAY};
};

} // namespace ipcam
