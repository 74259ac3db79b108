// The application in a home that has everything, for the tests that go everywhere and let much time pass.
#pragma once

#include "journeys/Journey.h"

namespace test {

/// The account owns a camera on each road. What the application logs fails no test; what Qt or the home logs does.
class Household : public Journey
{
public:
    /// In the order of the carousel.
    static inline const QStringList CAMERAS{"Boat", "Cabin", "Hall", "Town square"};

    Household();
    ~Household() override;

    /// Moves the clock, and lets everything that is sent meanwhile arrive.
    void pass(std::chrono::milliseconds span);
    /// Lets time pass until the condition holds; false when it does not within the span.
    [[nodiscard]] bool within(std::chrono::milliseconds span, const std::function<bool()> &condition);

    /// Whether a busy indicator is shown.
    bool isBusy();
    bool isOnDashboard();
    /// From anywhere, the login screen included.
    void goToDashboard();
    /// `family` is "plc", "cam" or "domvari".
    void openTile(const QString &family);
    /// Pages through the shown carousel until this text is on it.
    void turnTo(const QString &name);
};

} // namespace test
