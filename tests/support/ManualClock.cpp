#include "support/ManualClock.h"

#include "support/Events.h"
#include "support/Network.h"

using namespace std::chrono_literals;

namespace test {

void ManualClock::advance(Duration span)
{
    const Duration end = _elapsed + span;
    drainEvents();
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        _elapsed = std::max(_elapsed, *due);
        fireNext();
        drainEvents();
    }
    _elapsed = end;
}

bool ManualClock::advanceUntil(const std::function<bool()> &condition, Duration span)
{
    const Duration end = _elapsed + span;
    // Not past a time-out while its answer is still on its way: that answer would then come too late.
    for (awaitQuietNetwork(); !condition(); awaitQuietNetwork()) {
        if (_elapsed >= end)
            return waitUntil(condition, 2s);
        advance(std::min(nextDue().value_or(end), end) - _elapsed);
    }
    return true;
}

} // namespace test
