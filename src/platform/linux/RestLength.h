// How long a datagram socket rests between reads, from how its datagrams have been coming.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

/// Waking costs more than reading, and the more the longer the thread slept, so a socket that has found datagrams
/// rests before it reads again, and what arrived meanwhile is read together. A burst, such as a camera's picture sent
/// at once, fills a short rest. Datagrams that trickle in, as a picture does over a wireless link or the internet,
/// are gathered whole where the stream pauses, such as a picture before the next is asked for: the rest grows while
/// it ends with datagrams still coming, and is then cut to how long the stream lasted. One long sleep then costs less
/// than several shorter ones. It is bounded, since every datagram may wait for as long as a rest lasts.
class RestLength
{
public:
    using Clock = std::chrono::steady_clock;

    /// About as long as a camera's picture takes to arrive whole when it is sent at once. A thread that sleeps much
    /// longer wakes to cold caches, which a burst would pay for.
    static constexpr std::chrono::microseconds SHORTEST{200};
    /// How late a datagram may be handed on: a picture that trickles in is shown at most that much later, under a
    /// frame of a screen at 120 Hz.
    static constexpr std::chrono::microseconds LATEST{8000};
    /// Leaves room for the wake after it, the timer's slack and the thread's return, within the latest. A camera's
    /// picture that comes 300 µs a datagram lasts 7 ms, and is read in one go.
    static constexpr std::chrono::microseconds LONGEST = LATEST - std::chrono::microseconds(500);
    /// Datagrams that come closer together than that were sent at once: the shortest rest gathers them.
    static constexpr std::chrono::microseconds BURST_GAP{50};

    /// What one read found: how many datagrams, and when the first and the last of them arrived.
    struct Read
    {
        int count = 0;
        Clock::time_point first{};
        Clock::time_point last{};
    };

    /// After a read: how long the socket rests now, or none if it should watch for the next datagram.
    std::optional<std::chrono::microseconds> after(const Read &read, Clock::time_point now);

private:
    std::chrono::microseconds _length = SHORTEST;
    bool _resting = false;
    /// When a rest last ended empty.
    std::optional<Clock::time_point> _watchedSince;
    /// Datagrams that have been coming without a pause.
    struct Stream
    {
        Clock::time_point began;
        /// How far apart they came in the last read that found several.
        std::optional<std::chrono::microseconds> gap;
    };
    std::optional<Stream> _stream;
};

} // namespace platform
