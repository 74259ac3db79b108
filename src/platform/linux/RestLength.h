// How long a datagram socket rests between reads, from how its datagrams have been coming.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

/// Waking costs more than reading, so a socket that has found datagrams rests before it reads again, and what arrived
/// meanwhile is read together. A burst, such as a camera's picture sent at once, fills a short rest; datagrams that
/// trickle in, as a picture does over a wireless link or the internet, would find a short rest empty and wake the
/// socket twice for each datagram, so there the rest grows until each wake finds a few. It is bounded, since every
/// datagram may wait for as long as a rest lasts.
class RestLength
{
public:
    using Clock = std::chrono::steady_clock;

    /// About as long as a camera's picture takes to arrive whole when it is sent at once. A thread that sleeps much
    /// longer wakes to cold caches, which a burst would pay for.
    static constexpr std::chrono::microseconds SHORTEST{200};
    /// How late a datagram may be handed on: a picture that trickles in over some milliseconds is then shown at
    /// most that much later, and each wake reads several of its datagrams.
    static constexpr std::chrono::microseconds LONGEST{2000};
    /// A rest that gathers fewer than that was too short for what comes, and one that gathers that many was longer
    /// than a burst needs. Between them the length stays, or a trickle would make it swing.
    static constexpr int FEW = 4;
    static constexpr int MANY = 16;

    /// After a read that found this many datagrams: how long the socket rests now, or none if it should watch for
    /// the next one.
    std::optional<std::chrono::microseconds> after(int count, Clock::time_point now);

private:
    std::chrono::microseconds _length = SHORTEST;
    bool _resting = false;
    /// When a rest last ended empty.
    std::optional<Clock::time_point> _watchedSince;
};

} // namespace platform
