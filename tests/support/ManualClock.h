// A clock that stands still until the test moves it.
#pragma once

#include "platform/Clock.h"

#include <functional>

namespace test {

class ManualClock : public platform::Clock
{
public:
    QDateTime now() const override { return _start.addMSecs(_elapsed.count()); }
    Duration elapsed() const override { return _elapsed; }
    void setNow(const QDateTime &now) { _start = now.toUTC().addMSecs(-_elapsed.count()); }

    /// Fires each timer at its moment, and handles the events that are ready after each. It does not wait for HTTP:
    /// wait for an answer before moving past its time-out.
    void advance(Duration span);

    /// Goes from timer to timer until the condition holds, letting what is on its way on this machine arrive after
    /// each; false when it does not hold within the span.
    [[nodiscard]] bool advanceUntil(const std::function<bool()> &condition, Duration span);

private:
    QDateTime _start{QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC};
    Duration _elapsed{};
};

} // namespace test
