#include "platform/UdpExtension.h"

#include "support/DatagramStream.h"
#include "support/Fixture.h"

#include <QTimer>
#include <QtEndian>

#include <sys/resource.h>

#include <ctime>
#include <numeric>
#include <optional>

using Clock = std::chrono::steady_clock;
using test::DatagramStream;

namespace {

constexpr quint16 PORT = 4400;

/// How far the calling thread has come.
struct Moment
{
    Moment()
    {
        timespec work{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &work);
        this->work = std::chrono::seconds(work.tv_sec) + std::chrono::nanoseconds(work.tv_nsec);
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        sleeps = usage.ru_nvcsw;
    }

    Clock::time_point time = Clock::now();
    /// Its CPU time.
    Clock::duration work;
    /// How often it has waited for something, such as the end of a rest. Losing the processor to others is no wait.
    long sleeps;
};

/// The extension as the application gets it, and when it hands on each of the datagrams.
class LinuxUdpTest : public test::Fixture
{
protected:
    LinuxUdpTest()
    {
        QObject::connect(udp.get(), &platform::UdpExtension::status, udp.get(), [this](const QString &code) {
            ASSERT_EQ(code, "status");
            QByteArray unused;
            const QByteArray record = udp->getLastPacketReceived(u"0", unused).value();
            const auto payload = QByteArrayView(record).sliced(8 + qFromBigEndian<qint32>(record.data()));
            numbers.append(DatagramStream::numberOf(payload));
            if (numbers.last() == watchedNumber)
                watched.emplace();
        });
        udp->listen(PORT);
    }

    std::unique_ptr<platform::UdpExtension> udp = platform::UdpExtension::createInstance();
    QList<int> numbers;
    /// When the datagram of that number was handed on, as far as the event thread had come then.
    int watchedNumber = -1;
    std::optional<Moment> watched;
};

TEST_F(LinuxUdpTest, AQueueBuiltWhileTheLoopWasHeldDrainsAtOnceAndLosesNothing)
{
    constexpr auto HOLD = 300ms;
    for (const std::chrono::microseconds pace : {100us, 300us}) {
        SCOPED_TRACE(pace.count());
        numbers.clear();
        // No more than the socket is sure to keep, which is more than one read takes.
        const int held = std::min(int(HOLD / pace), DatagramStream::kept());
        ASSERT_GT(held, 128);
        watchedNumber = held - 1;
        watched.reset();
        DatagramStream stream(PORT, pace, held, held / 3);
        stream.holdTheReader();
        const Moment holdEnded;
        ASSERT_TRUE(test::waitUntil([&] { return stream.isDone() && numbers.size() == stream.count; }, 5s))
            << numbers.size() << " of " << stream.count;

        QList<int> all(stream.count);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(numbers, all) << "lost or out of order";
        ASSERT_TRUE(watched);
        // Reading at once takes as long as handing the datagrams on; a read that rests after each turn of the event
        // loop sleeps 8 ms for every 128 datagrams, and takes many times as long at either pace. How long the work
        // takes depends on the build and how busy the machine is, but not whether the thread waits meanwhile.
        using std::chrono::microseconds;
        EXPECT_LE(watched->sleeps - holdEnded.sleeps, 2)
            << "drained in " << std::chrono::duration_cast<microseconds>(watched->time - holdEnded.time).count()
            << " µs, of which work "
            << std::chrono::duration_cast<microseconds>(watched->work - holdEnded.work).count();
    }
}

TEST_F(LinuxUdpTest, AFloodIsReadInTurnsOfTheEventLoop)
{
    constexpr int FLOOD = 1000;
    // Ticks on every turn of the event loop, as the window's own work would be done.
    QTimer eachTurn;
    int turnsWhileReading = 0;
    eachTurn.callOnTimeout([&] { turnsWhileReading += !numbers.isEmpty() && numbers.size() < FLOOD; });
    eachTurn.start(0);
    // Loopback delivers at once, so they all wait before the event loop runs.
    DatagramStream(PORT, 0us, FLOOD, 0).holdTheReader();
    ASSERT_SOON(numbers.size() == FLOOD);
    EXPECT_GE(turnsWhileReading, 3) << "a read of all that waits in one go would freeze the window for as long";
}

} // namespace
