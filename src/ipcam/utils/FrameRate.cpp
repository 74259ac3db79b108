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
    if (const auto last = std::exchange(_last, time)) {
        const auto interval = static_cast<double>((time - *last).count());
        if (_samples.size() == MAX_SAMPLES)
            _samples.removeFirst();
        _samples.append(interval > 0 ? std::lround(1000 / interval) : 0);
    }
    if (_pictures++ % ESTIMATE_EVERY != FIRST_ESTIMATE)
        return std::nullopt;
    return std::ceil(std::accumulate(_samples.cbegin(), _samples.cend(), 0.0) / static_cast<double>(_samples.size()));
}

} // namespace ipcam
