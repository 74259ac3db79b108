/*
 * Checks that a switched-off timer counts on without emitting.
 */
#include "common/utils/SuspendTimer.h"

#include "support/Fixture.h"

#include <QSignalSpy>

using common::SuspendTimer;

namespace {

using SuspendTimerTest = test::Fixture;

TEST_F(SuspendTimerTest, RunsOnInSilenceWhileSwitchedOff)
{
    SuspendTimer endless(1s);
    SuspendTimer once(1s, 1);
    QSignalSpy ticks(&endless, &SuspendTimer::tick);
    QSignalSpy completed(&once, &SuspendTimer::completed);
    endless.start();
    once.start();

    SuspendTimer::setActivated(false);
    clock.advance(5500ms);
    SuspendTimer::setActivated(true);
    clock.advance(500ms);

    // The ticks at 1 to 5 s fall in the silent time and are not made up for; the sixth, at 6 s, is
    // heard. `once` expired unheard.
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(endless.currentCount(), 6);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_FALSE(once.running());
}

} // namespace
