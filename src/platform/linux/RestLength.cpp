#include "platform/linux/RestLength.h"

#include <algorithm>
#include <utility>

namespace platform {

std::optional<std::chrono::microseconds> RestLength::after(int count, Clock::time_point now)
{
    const bool endsRest = std::exchange(_resting, false);
    if (count == 0) {
        if (endsRest)
            _watchedSince = now;
        return std::nullopt;
    }
    const auto longer = std::min(2 * _length, LONGEST);
    if (endsRest) {
        if (count < FEW)
            _length = longer;
        else if (count >= MANY)
            _length = std::max(_length / 2, SHORTEST);
    } else if (_watchedSince && now - *_watchedSince < LONGEST) {
        // The rest before ended just ahead of the next datagram: they come further apart than it lasted.
        _length = longer;
    } else {
        // A new stream after a pause starts as if it came in bursts.
        _length = SHORTEST;
    }
    _resting = true;
    return _length;
}

} // namespace platform
