/*
 * Keeps the rates of the last 11 intervals and now and then returns their mean, rounded up.
 */
#include "ipcam/utils/FrameRate.h"

#include <cmath>
#include <numeric>

namespace ipcam {
namespace {

constexpr qsizetype MAX_SAMPLES = 11;
constexpr uint FIRST_ESTIMATE = 20;
constexpr uint ESTIMATE_EVERY = 50;

} // namespace

std::optional<uint> FrameRate::count(std::chrono::milliseconds time)
{
    if (const auto last = std::exchange(_lastChrono, time)) {
        const auto interval = static_cast<double>((time - *last).count());
        if (_fpsValues.size() == MAX_SAMPLES)
            _fpsValues.removeFirst();
        // 40 ms give 25. Two pictures at the same time count as 0, which avoids a division by
        // zero.
        _fpsValues.append(interval > 0 ? std::lround(1000 / interval) : 0);
    }
    // The 21st picture finds the counter at 20, so there are samples to divide by.
    if (_imageCounter++ % ESTIMATE_EVERY != FIRST_ESTIMATE)
        return std::nullopt;
    return std::ceil(std::accumulate(_fpsValues.cbegin(), _fpsValues.cend(), 0.0)
                     / static_cast<double>(_fpsValues.size()));
}

} // namespace ipcam
