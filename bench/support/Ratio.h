// Measures a piece of work beside its floor. The two take turns, so a busy machine weighs on both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

struct Comparison
{
    /// The least that the work can cost: the same input and output, and nothing of ours in between.
    std::function<void()> floor;
    std::function<void()> subject;
    /// How many items one call of either handles.
    int items = 1;
    /// The subject's CPU time as a multiple of the floor's.
    double atMost;
};

/// Reports the CPU time of this process for each item as "floor" and "subject", and their ratio, each as the median of
/// the turns; then, from a few turns more, the system calls and wakes of each for an item.
void compareCpu(benchmark::State &state, const Comparison &comparison);

void handleEventsUntil(const std::function<bool()> &condition);
double median(std::vector<double> values);
/// The value that this share of them does not exceed, such as 0.99 for the 99th percentile.
double quantile(std::vector<double> values, double share);

/// Reports a figure. One that misses its limit is marked, and fails the program.
void report(benchmark::State &state, const char *name, double value, bool keepsLimit);
bool allLimitsKept();

} // namespace bench
