// While it exists, Qt's animations move only when the test moves them, and take no real time.
#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace test {

class AnimationClock : public QAnimationDriver
{
public:
    AnimationClock() { install(); }

    void advanceBy(std::chrono::milliseconds span)
    {
        _elapsed += span;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return _elapsed.count(); }

private:
    void start() override
    {
        _elapsed = {};
        QAnimationDriver::start();
    }

    std::chrono::milliseconds _elapsed{};
};

} // namespace test
