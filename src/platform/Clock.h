// The one source of time: the date, the time that has passed, and the moments at which timers fire.
#pragma once

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

namespace platform {

class Timer;

/// The clock made last is the current one; without any, the system's clock is used.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;

    Q_DISABLE_COPY_MOVE(Clock)
    virtual ~Clock();

    static Clock &current();

    /// The date and time in UTC. It can jump; measure with elapsed().
    virtual QDateTime now() const = 0;
    /// The time since the clock was made. It never goes back.
    virtual Duration elapsed() const = 0;

protected:
    Clock();

    /// When the next timer is due, on the scale of elapsed().
    std::optional<Duration> nextDue() const;
    /// Fires the earliest timer. Timers that are due together fire in the order in which they were started.
    void fireNext();
    virtual void scheduleChanged() { }

private:
    friend class Timer;
    using Schedule = std::multimap<Duration, Timer *>;

    Schedule::iterator add(Timer *timer, Duration delay);
    void remove(Schedule::iterator entry);

    Schedule _schedule;
    Clock *_previous;
};

} // namespace platform
