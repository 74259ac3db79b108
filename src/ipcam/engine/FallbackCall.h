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
            std::exchange(_call, {})();
        });
    }

    bool isPending() const { return _trigger.running(); }

    /// Replaces the pending call, and waits the whole delay anew.
    void arm(std::function<void()> call)
    {
        _call = std::move(call);
        _trigger.restart();
    }

    void cancel()
    {
        _call = {};
        _trigger.stop();
    }

private:
    std::function<void()> _call;
    /// It repeats, so a call that falls due in the background runs once the application is back.
    common::SuspendTimer _trigger{DELAY};
};

} // namespace ipcam
