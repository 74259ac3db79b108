#include "platform/linux/RestLength.h"

#include <algorithm>
#include <utility>

namespace platform {

std::optional<std::chrono::microseconds> RestLength::after(const Read &read, Clock::time_point now)
{
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    const bool endsRest = std::exchange(_resting, false);
    if (read.count == 0) {
        if (endsRest)
            _watchedSince = now;
        _stream.reset();
        return std::nullopt;
    }
    const auto longer = std::min(2 * _length, LONGEST);
    Stream stream = _stream.value_or(Stream{read.first, std::nullopt});
    if (read.count > 1)
        stream.gap = duration_cast<microseconds>(read.last - read.first) / (read.count - 1);
    _stream = stream;
    if (stream.gap && *stream.gap < BURST_GAP) {
        _length = SHORTEST;
        _stream.reset();
    } else if (!endsRest) {
        // A rest that ended empty just ahead of this datagram was too short for how far apart they come; otherwise a
        // new stream after a pause starts as if it came in bursts.
        _length = _watchedSince && now - *_watchedSince < LONGEST ? longer : SHORTEST;
    } else if (!stream.gap || now - read.last < *stream.gap + *stream.gap / 2) {
        // The stream's next datagram is not overdue yet, so it may still be coming.
        _length = longer;
    } else {
        // It paused within the rest: the next stream may well last as long as this one did.
        _length =
            std::clamp(duration_cast<microseconds>(read.last - stream.began) + 2 * *stream.gap, SHORTEST, LONGEST);
        _stream.reset();
    }
    _resting = true;
    return _length;
}

} // namespace platform
