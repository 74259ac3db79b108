/*
 * Keeps the running timers sorted by due time and wakes up for the earliest with a single Qt
 * timer. Adding a timer calls scheduleChanged(), which sets the alarm; the alarm fires at most one
 * timer and is then set for the next. Clocks form a chain through their previous pointers, with
 * the current one at its head.
 */
#include "platform/Clock.h"

#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace platform {
namespace {

Clock *currentClock = nullptr;

class SystemClock final : public Clock, public Singleton<SystemClock>
{
public:
    SystemClock()
    {
        _age.start();
        _alarm.setSingleShot(true);
        _alarm.setTimerType(Qt::PreciseTimer);
        _alarm.callOnTimeout([this] { fireDue(); });
    }

    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    Duration elapsed() const override { return Duration(_age.elapsed()); }

private:
    // Watchdogs are restarted for every datagram, so the alarm is only ever moved forward; going off early is harmless.
    void scheduleChanged() override
    {
        // With the alarm set for 500, a timer due at 800 leaves it alone, and one due at 300 moves
        // it forward.
        const auto due = nextDue();
        if (due && (!_alarm.isActive() || *due < _alarmDue)) {
            _alarmDue = *due;
            // A moment already past becomes a wait of 0. One more than a day off is reached in
            // several waits, since the alarm is set again each time.
            _alarm.start(std::clamp<Duration>(*due - elapsed(), 0ms, 24h));
        }
    }

    // One timer for each turn of the event loop: a timer that restarts itself cannot starve input.
    void fireDue()
    {
        if (const auto due = nextDue(); due && *due <= elapsed())
            fireNext();
        scheduleChanged();
    }

    QElapsedTimer _age;
    QTimer _alarm;
    Duration _alarmDue{};
};

} // namespace

Clock::Clock() : _previous(std::exchange(currentClock, this)) { }

Clock::~Clock()
{
    // These timers outlive the clock, so their pointers to it must not dangle.
    for (const auto &[due, timer] : _schedule)
        timer->_clock = nullptr;
    // Clocks may end in any order: when the middle one of three goes, the newest is linked to the
    // oldest.
    for (Clock **link = &currentClock; *link; link = &(*link)->_previous) {
        if (*link == this) {
            *link = _previous;
            break;
        }
    }
}

Clock &Clock::current()
{
    return currentClock ? *currentClock : *SystemClock::getInstance();
}

std::optional<Clock::Duration> Clock::nextDue() const
{
    return _schedule.empty() ? std::nullopt : std::optional(_schedule.begin()->first);
}

void Clock::fireNext()
{
    // The schedule must not be empty here.
    _schedule.begin()->second->fire();
}

Clock::Schedule::iterator Clock::add(Timer *timer, Duration delay)
{
    // The iterator stays valid while other entries come and go, so it can serve later to remove
    // this one.
    const auto entry = _schedule.emplace(elapsed() + delay, timer);
    scheduleChanged();
    return entry;
}

void Clock::remove(Schedule::iterator entry)
{
    _schedule.erase(entry);
}

} // namespace platform
