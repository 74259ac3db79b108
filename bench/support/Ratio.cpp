/*
 * Times a subject against its floor in alternating turns, then counts the system calls and wakes
 * of both. compareCpu collects one ratio a turn and hands the median to report, which notes a miss
 * in a flag shared by the whole program. allLimitsKept reads that flag, so its answer is final
 * only after the last benchmark.
 */
#include "bench/support/Ratio.h"

#include "bench/support/SystemCounts.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <map>

namespace bench {
namespace {

bool limitMissed = false;

/// Turns of each that are counted after those that are timed: the counts vary little.
constexpr int COUNTED_TURNS = 3;

double cpuSecondsOf(const std::function<void()> &work)
{
    // std::clock adds up the CPU time of all threads of this process, so neither sleeping nor the
    // work of a separate camera process counts.
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The system calls and wakes for each item, which tell the same on every machine where the CPU times may not.
void reportCounts(benchmark::State &state, const Comparison &comparison)
{
    std::map<std::string, std::vector<double>> counts;
    const auto count = [&](const std::string &name, const std::function<void()> &work) {
        const SystemCounts counted = countsOf(work);
        if (counted.calls)
            counts[name + " calls"].push_back(*counted.calls / comparison.items);
        counts[name + " wakes"].push_back(counted.wakes / comparison.items);
    };
    for (int turn = 0; turn < COUNTED_TURNS; ++turn) {
        count("floor", comparison.floor);
        count("subject", comparison.subject);
    }
    for (auto &[name, values] : counts)
        state.counters[name] = median(std::move(values));
}

} // namespace

double median(std::vector<double> values)
{
    return quantile(std::move(values), 0.5);
}

double quantile(std::vector<double> values, double share)
{
    // Picks by rank without interpolating: a share of 0.5 takes index 1 of three values and index
    // 2 of four, the upper of the middle two. A share of 1 would point past the end, hence the
    // cap. There must be at least one value.
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void handleEventsUntil(const std::function<bool()> &condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents does not delete what was given to deleteLater, so that is done here before the
    // caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void compareCpu(benchmark::State &state, const Comparison &comparison)
{
    std::vector<double> floors, subjects, ratios;
    while (state.KeepRunning()) {
        floors.push_back(cpuSecondsOf(comparison.floor) / comparison.items);
        subjects.push_back(cpuSecondsOf(comparison.subject) / comparison.items);
        // Pairs two neighbouring turns; the median of these ratios can differ from the ratio of
        // the two medians.
        ratios.push_back(subjects.back() / floors.back());
    }
    state.counters["floor"] = median(floors);
    state.counters["subject"] = median(subjects);
    reportCounts(state, comparison);
    state.counters["limit"] = comparison.atMost;
    report(state, "ratio", median(ratios), median(ratios) <= comparison.atMost);
}

void report(benchmark::State &state, const char *name, double value, bool keepsLimit)
{
    state.counters[name] = value;
    if (!keepsLimit) {
        state.SetLabel(std::string("MISSED: ") + name);
        limitMissed = true;
    }
}

bool allLimitsKept()
{
    return !limitMissed;
}

} // namespace bench
