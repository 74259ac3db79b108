// How often a piece of work enters the kernel and sleeps, which unlike its CPU time is the same on every machine.
#pragma once

#include <functional>
#include <optional>

namespace bench {

struct SystemCounts
{
    /// None where the system does not let this process count them.
    std::optional<double> calls;
    /// Voluntary context switches: each time the thread waited, and was woken again.
    double wakes = 0;
};

/// Of the calling thread, the event thread, which does all the work measured here. Counting the calls slows down every
/// call that any process of the system makes, so it is switched on only for the work that it counts, whose time
/// should not be measured.
SystemCounts countsOf(const std::function<void()> &work);

} // namespace bench
