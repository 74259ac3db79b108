#include "bench/support/Ratio.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>

namespace bench {
namespace {

bool limitMissed = false;

double cpuSecondsOf(const std::function<void()> &work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void handleEventsUntil(const std::function<bool()> &condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void compareCpu(benchmark::State &state, const Comparison &comparison)
{
    std::vector<double> floors, subjects, ratios;
    while (state.KeepRunning()) {
        floors.push_back(cpuSecondsOf(comparison.floor) / comparison.items);
        subjects.push_back(cpuSecondsOf(comparison.subject) / comparison.items);
        ratios.push_back(subjects.back() / floors.back());
    }
    state.counters["floor"] = median(floors);
    state.counters["subject"] = median(subjects);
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
