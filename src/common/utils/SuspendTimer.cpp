/*
 * Keeps one switch for all timers of this class; each asks it through isMuted() and holds no copy,
 * so a change applies to them all at once.
 */
#include "common/utils/SuspendTimer.h"

#include "platform/Singleton.h"

namespace common {
namespace {

struct Switch : platform::Singleton<Switch>
{
    bool activated = true;
};

} // namespace

void SuspendTimer::setActivated(bool activated)
{
    Switch::getInstance()->activated = activated;
}

bool SuspendTimer::isMuted() const
{
    return !Switch::getInstance()->activated;
}

} // namespace common
