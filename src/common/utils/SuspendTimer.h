// A timer that stays silent while the application is in the background.
#pragma once

#include "platform/Timer.h"

namespace common {

/// It keeps running and counting there; the ticks and the completion that fall into that time are lost.
class SuspendTimer : public platform::Timer
{
    Q_OBJECT

public:
    using Timer::Timer;

    /// The one switch of all these timers; on at the start.
    static void setActivated(bool activated);

protected:
    bool isMuted() const override;
};

} // namespace common
