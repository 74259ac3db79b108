#include "support/ManualClock.h"

#include "support/Events.h"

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
    while (!waitUntil(condition, 5ms)) {
        if (_elapsed >= end)
            return waitUntil(condition, 2s);
        advance(std::min(nextDue().value_or(end), end) - _elapsed);
    }
    return true;
}

} // namespace test
