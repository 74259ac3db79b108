/*
 * Runs timers on the fixture's clock, which moves only by advance, so hours pass at once and tick
 * times are exact. The last test does without the fixture and waits in real time.
 */
#include "platform/Timer.h"

#include "platform/Singleton.h"
#include "support/Fixture.h"

#include <QSignalSpy>

using platform::Timer;
using testing::ElementsAre;

namespace {

using TimerTest = test::Fixture;

TEST_F(TimerTest, TicksItsCountAndThenCompletes)
{
    Timer timer(29min, 2);
    QList<std::chrono::milliseconds> ticks;
    QObject::connect(&timer, &Timer::tick, [&] { ticks.append(clock.elapsed()); });
    QSignalSpy completed(&timer, &Timer::completed);

    timer.start();
    clock.advance(10min);
    // Starting a running timer changes nothing: the first tick comes at 29 min, not at 39.
    timer.start();
    clock.advance(24h);

    EXPECT_THAT(ticks, ElementsAre(29min, 58min));
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, AHandlerMayDeleteOrRestartItsTimer)
{
    auto *doomed = new Timer(1s, 1);
    QObject::connect(doomed, &Timer::tick, [&] { delete doomed; });
    Timer restarting(1s, 1);
    // Restarting in the last tick begins the count again, so completed is never reached.
    QObject::connect(&restarting, &Timer::tick, &restarting, &Timer::restart);
    QSignalSpy ticks(&restarting, &Timer::tick);
    QSignalSpy completed(&restarting, &Timer::completed);

    doomed->start();
    restarting.start();
    clock.advance(3s);

    EXPECT_EQ(ticks.count(), 3);
    EXPECT_EQ(completed.count(), 0);
}

TEST_F(TimerTest, SingleShotsFireInOrderAndEndWithTheirReceiver)
{
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    QString fired;
    // Set first but due last; "a" and "b" are due together and keep the order in which they were
    // set.
    Timer::singleShot(2s, &staying, [&] { fired += "c"; });
    Timer::singleShot(1s, &staying, [&] { fired += "a"; });
    Timer::singleShot(1s, leaving.get(), [&] { fired += "x"; });
    Timer::singleShot(1s, &staying, [&] { fired += "b"; });

    leaving.reset();
    clock.advance(2s);

    EXPECT_EQ(fired, "abc");
    EXPECT_TRUE(staying.children().isEmpty());
}

TEST(SystemClockTest, AnEarlierTimerOvertakesALaterOne)
{
    Timer late(1h);
    Timer early(1ms, 3);
    late.start();
    early.start();
    // The later but shorter timer must not wait behind the hour of the first.
    ASSERT_SOON(early.currentCount() == 3);
    EXPECT_EQ(late.currentCount(), 0);
    platform::endSingletons();
    EXPECT_FALSE(late.running());
}

} // namespace
