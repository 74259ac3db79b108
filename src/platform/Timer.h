// A timer on the platform clock that ticks a given number of times, or without end.
#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <functional>

namespace platform {

class Timer : public QObject
{
    Q_OBJECT

public:
    using Duration = Clock::Duration;
    static constexpr int ENDLESS = 0;

    explicit Timer(Duration delay, int repeatCount = ENDLESS, QObject *parent = nullptr);
    ~Timer() override;

    /// Calls the action once after the delay, unless the receiver is gone by then.
    static void singleShot(Duration delay, QObject *receiver, std::function<void()> action);

    Duration delay() const { return _delay; }
    /// A running timer begins its period anew.
    void setDelay(Duration delay);
    int repeatCount() const { return _repeatCount; }
    int currentCount() const { return _currentCount; }
    bool running() const { return _clock != nullptr; }

    /// Does nothing while the timer runs.
    void start();
    /// Keeps the count.
    void stop();
    /// Stops and sets the count to 0.
    void reset();
    void restart();

signals:
    void tick();
    /// Follows the last tick of a finite repeat count.
    void completed();

protected:
    /// A muted timer runs and counts, but tells nobody.
    virtual bool isMuted() const { return false; }

private:
    friend class Clock;
    void schedule(Duration delay);
    void fire();

    Duration _delay;
    int _repeatCount;
    int _currentCount = 0;
    Clock *_clock = nullptr;
    Clock::Schedule::iterator _entry;
};

} // namespace platform
