/*
 * Runs a timer as a chain of single entries on the clock: each firing counts and enters the next
 * one before it tells anyone. A set _clock is what marks the timer as running.
 */
#include "platform/Timer.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace platform {

Timer::Timer(Duration delay, int repeatCount, QObject *parent)
    : QObject(parent), _delay(delay), _repeatCount(repeatCount)
{ }

Timer::~Timer()
{
    stop();
}

void Timer::singleShot(Duration delay, QObject *receiver, std::function<void()> action)
{
    auto *timer = new Timer(delay, 1, receiver);
    connect(timer, &Timer::tick, receiver, [timer, action = std::move(action)] {
        // Comes before the action, which may delete the receiver and, with it, this timer.
        timer->deleteLater();
        action();
    });
    timer->start();
}

void Timer::setDelay(Duration delay)
{
    _delay = delay;
    if (running()) {
        stop();
        start();
    }
}

void Timer::start()
{
    if (!running())
        schedule(std::max(_delay, 0ms));
}

void Timer::stop()
{
    // Removes the entry from the clock it was added to, even if another is current by now.
    if (running())
        std::exchange(_clock, nullptr)->remove(_entry);
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::schedule(Duration delay)
{
    _clock = &Clock::current();
    _entry = _clock->add(this, delay);
}

void Timer::fire()
{
    stop();
    ++_currentCount;
    const bool isLast = _repeatCount != ENDLESS && _currentCount >= _repeatCount;
    if (!isLast)
        schedule(std::max(_delay, 1ms));
    if (isMuted())
        return;

    // A handler may delete the timer, or begin it anew.
    const QPointer alive(this);
    emit tick();
    // A handler that called reset() left the count at 0, and one that called restart() left the
    // timer running; neither run counts as completed.
    if (alive && isLast && !running() && _currentCount > 0)
        emit completed();
}

} // namespace platform
