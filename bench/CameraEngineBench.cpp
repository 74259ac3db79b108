// The CPU time from a camera's datagrams to imageReceived(), beside that of only requesting and reading them; and how
// late each picture is handed on after its last datagram.
#include "bench/support/BareClient.h"
#include "bench/support/CameraProcess.h"
#include "bench/support/Ratio.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/messages/CamAnswers.h"
#include "platform/UdpExtension.h"
#include "tests/support/DatagramStream.h"

#include <QEventLoop>
#include <QTimer>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace ipcam;
using bench::CameraProcess;
using test::DatagramStream;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int PICTURES_PER_TURN = 100;
/// How late a picture or a datagram may be handed on after it arrived: under a frame of a screen at 120 Hz.
constexpr auto HANDED_ON_WITHIN = std::chrono::milliseconds(8);

/// When a picture was handed on, and until when the event thread was kept from it.
struct Handover
{
    Clock::time_point at;
    Clock::time_point heldUntil{};
};
using Handovers = std::vector<Handover>;

/// As long as a busy screen keeps the event thread; none for a steady stream. It sleeps, since it is not measured for
/// its CPU time.
struct Hold
{
    std::chrono::milliseconds length{};

    Clock::time_point keep() const
    {
        std::this_thread::sleep_for(length);
        return Clock::now();
    }
};

/// One blocking system call for each datagram; no event loop, no acknowledgement, no picture.
Handovers fetchBare(bench::BareClient &client, int pictures, Hold hold = {})
{
    Handovers handovers;
    handovers.reserve(pictures);
    for (; pictures > 0; --pictures) {
        client.requestPicture();
        const Clock::time_point heldUntil = hold.length.count() > 0 ? hold.keep() : Clock::time_point();
        while (client.read()[1] != P2PIPCam_IMGEND::MSG_TYPE) {
        }
        handovers.push_back({Clock::now(), heldUntil});
    }
    return handovers;
}

Handovers fetchWithEngine(int pictures, Hold hold = {})
{
    IPCamEngine *engine = IPCamEngine::getInstance();
    Handovers handovers;
    handovers.reserve(pictures);
    Clock::time_point heldUntil{};
    QEventLoop loop;
    // On the event loop's next turn, when the request for the next picture has gone out.
    const auto keepBusy = [&] {
        if (hold.length.count() > 0)
            QTimer::singleShot(0, &loop, [&] { heldUntil = hold.keep(); });
    };
    QObject::connect(engine, &IPCamEngine::imageReceived, &loop, [&] {
        handovers.push_back({Clock::now(), heldUntil});
        if (--pictures == 0) {
            engine->stopVideoImage();
            loop.quit();
        } else {
            keepBusy();
        }
    });
    engine->startVideoImage(CameraProcess::ADDRESS, CameraProcess::PORT);
    keepBusy();
    loop.exec();
    return handovers;
}

/// The argument is the camera's wait after each datagram in microseconds: none as over loopback, where a picture
/// comes at once, or some as over a wireless link or the internet, where its datagrams come spread out.
void cameraEngine(benchmark::State &state)
{
    const CameraProcess camera({}, std::chrono::microseconds(state.range()));
    IPCamEngine::getInstance(RnSTableBinaryFile())
        ->setCurrentCam(PeekboxConfig(CameraProcess::MAC, CameraProcess::PASSWORD));
    fetchWithEngine(1);
    bench::BareClient bare;
    const int pictures = state.range() == 0 ? PICTURES_PER_TURN : PICTURES_PER_TURN / 5;
    bench::compareCpu(state, {.floor = [&] { fetchBare(bare, pictures); },
                              .subject = [&] { fetchWithEngine(pictures); },
                              .items = pictures,
                              .atMost = 1.5});
}

BENCHMARK(cameraEngine)->ArgName("spacing")->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);
// A picture then takes some 7 ms, so fewer turns.
BENCHMARK(cameraEngine)->ArgName("spacing")->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);

/// In seconds, from when its last datagram went out, or from the end of the hold where that came later.
std::vector<double> latenessOf(const Handovers &handovers, const std::vector<Clock::time_point> &lastDatagrams)
{
    if (handovers.size() != lastDatagrams.size())
        qFatal("%zu pictures handed on, but %zu sent", handovers.size(), lastDatagrams.size());
    std::vector<double> lateness;
    for (size_t index = 0; index < handovers.size(); ++index) {
        const Clock::time_point ready = std::max(lastDatagrams[index], handovers[index].heldUntil);
        lateness.push_back(std::chrono::duration<double>(handovers[index].at - ready).count());
    }
    return lateness;
}

/// How late a picture is handed on after its last datagram arrived, the median and the 99th percentile, beside the
/// bare loop's; the second argument is the hold before each picture in milliseconds. The engine's socket rests to
/// save wakes, which the pictures pay for in lateness.
void pictureLateness(benchmark::State &state)
{
    const CameraProcess camera({}, std::chrono::microseconds(state.range(0)));
    const Hold hold{std::chrono::milliseconds(state.range(1))};
    IPCamEngine::getInstance(RnSTableBinaryFile())
        ->setCurrentCam(PeekboxConfig(CameraProcess::MAC, CameraProcess::PASSWORD));
    fetchWithEngine(1);
    bench::BareClient bare;
    const int pictures = state.range(0) == 0 && hold.length.count() == 0 ? PICTURES_PER_TURN : PICTURES_PER_TURN / 5;

    std::vector<double> floors, subjects;
    const auto measure = [&](std::vector<double> &into, const std::function<Handovers()> &fetch) {
        const size_t before = camera.lastDatagramTimes().size();
        const Handovers handovers = fetch();
        const auto sent = camera.lastDatagramTimes();
        const auto lateness = latenessOf(handovers, {sent.begin() + qsizetype(before), sent.end()});
        into.insert(into.end(), lateness.begin(), lateness.end());
    };
    while (state.KeepRunning()) {
        measure(floors, [&] { return fetchBare(bare, pictures, hold); });
        measure(subjects, [&] { return fetchWithEngine(pictures, hold); });
    }
    const double limit = std::chrono::duration<double>(HANDED_ON_WITHIN).count();
    state.counters["floor"] = bench::quantile(floors, 0.5);
    state.counters["floor p99"] = bench::quantile(floors, 0.99);
    state.counters["limit"] = limit;
    const double late = bench::quantile(subjects, 0.99);
    state.counters["subject"] = bench::quantile(subjects, 0.5);
    bench::report(state, "subject p99", late, late <= limit);
}

// A steady stream at either pace, then one that a busy screen holds back for longer than a picture takes to come.
BENCHMARK(pictureLateness)
    ->ArgNames({"spacing", "held"})
    ->Args({0, 0})
    ->Args({300, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pictureLateness)
    ->ArgNames({"spacing", "held"})
    ->Args({0, 10})
    ->Args({300, 10})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

/// How long a busy screen keeps the event loop, and how late a datagram may come before the picture that it belongs to
/// stutters.
constexpr auto STREAM_HOLD = std::chrono::milliseconds(300);
constexpr auto LATE = std::chrono::milliseconds(10);
/// After its last datagram, how long a stream is waited for before what is missing counts as lost.
constexpr auto STREAM_SILENCE = std::chrono::milliseconds(100);

struct Arrival
{
    Clock::time_point sent;
    Clock::time_point handedOn;
};

/// What a reader made of a stream that it was kept from at first.
struct StreamRun
{
    std::vector<Arrival> arrivals;
    int lost = 0;
    Clock::time_point holdEnded;
};

/// A blocking read on a socket with as much room as the service's: nothing stands between.
StreamRun throughAPlainSocket(std::chrono::microseconds pace, int held, int after)
{
    constexpr quint16 PORT = 4401;
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &DatagramStream::ROOM, sizeof DatagramStream::ROOM);
    const timeval patience{.tv_sec = 0, .tv_usec = std::chrono::microseconds(STREAM_SILENCE).count()};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(PORT), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)
        qFatal("the plain socket cannot listen");

    StreamRun run;
    run.arrivals.reserve(held + after);
    DatagramStream stream(PORT, pace, held, after);
    run.holdEnded = stream.holdTheReader();
    char datagram[2 * DatagramStream::SIZE];
    while (int(run.arrivals.size()) < stream.count) {
        if (recv(socket, datagram, sizeof datagram, 0) > 0)
            run.arrivals.push_back({DatagramStream::sentAt({datagram, DatagramStream::SIZE}), Clock::now()});
        else if (stream.isDone())
            break;
    }
    ::close(socket);
    run.lost = stream.count - int(run.arrivals.size());
    return run;
}

/// The application's datagram service, as the camera engine reads it.
StreamRun throughTheService(std::chrono::microseconds pace, int held, int after)
{
    constexpr quint16 PORT = 4402;
    const std::unique_ptr<platform::UdpExtension> udp = platform::UdpExtension::createInstance();
    StreamRun run;
    run.arrivals.reserve(held + after);
    QObject::connect(udp.get(), &platform::UdpExtension::status, udp.get(), [&](const QString &code) {
        if (code != u"status")
            qFatal("the datagram service failed: %s", qPrintable(udp->getLastError()));
        QByteArray unused;
        const QByteArray record = udp->getLastPacketReceived(u"0", unused).value();
        const auto payload = QByteArrayView(record).sliced(8 + qFromBigEndian<qint32>(record.data()));
        run.arrivals.push_back({DatagramStream::sentAt(payload), Clock::now()});
    });
    udp->listen(PORT);

    DatagramStream stream(PORT, pace, held, after);
    run.holdEnded = stream.holdTheReader();
    // Once the stream has ended, what has not come within one tick of it is lost.
    QTimer patience;
    bool quiet = false;
    size_t seen = 0;
    patience.callOnTimeout([&] {
        quiet = stream.isDone() && run.arrivals.size() == seen;
        seen = run.arrivals.size();
    });
    patience.start(STREAM_SILENCE);
    bench::handleEventsUntil([&] { return int(run.arrivals.size()) == stream.count || quiet; });
    run.lost = stream.count - int(run.arrivals.size());
    return run;
}

/// In seconds, from when each datagram was sent until it was handed on.
std::vector<double> delaysOf(const StreamRun &run)
{
    std::vector<double> delays;
    for (const Arrival &arrival : run.arrivals)
        delays.push_back(std::chrono::duration<double>(arrival.handedOn - arrival.sent).count());
    return delays;
}

/// In seconds, how long after the hold the datagrams sent during it and those that came late after it were handed on.
/// The first late one after the hold that was sent after it ends the count: a steady stream may wait that long on a
/// busy machine now and then, which is no queue.
double catchUpOf(const StreamRun &run)
{
    double catchUp = 0;
    for (const Arrival &arrival : run.arrivals) {
        const bool isLate = arrival.sent < run.holdEnded || arrival.handedOn - arrival.sent > LATE;
        if (!isLate && arrival.sent >= run.holdEnded)
            break;
        catchUp = std::max(catchUp, std::chrono::duration<double>(arrival.handedOn - run.holdEnded).count());
    }
    return catchUp;
}

/// The delay of each datagram in a steady stream at either pace that never pauses, the median and the 99th percentile,
/// through the datagram service beside a plain socket. The service rests while such a stream trickles in, so each
/// datagram waits for a rest's end, at most a rest's longest and the wake after it. Pictures wait less, since a rest is
/// fitted to how long a picture takes to come.
void steadyStream(benchmark::State &state)
{
    const std::chrono::microseconds pace(state.range(0));
    const int count = int(std::chrono::seconds(1) / pace);
    std::vector<double> floors, subjects;
    while (state.KeepRunning()) {
        std::ranges::copy(delaysOf(throughAPlainSocket(pace, 0, count)), std::back_inserter(floors));
        std::ranges::copy(delaysOf(throughTheService(pace, 0, count)), std::back_inserter(subjects));
    }
    const double limit = std::chrono::duration<double>(HANDED_ON_WITHIN).count();
    state.counters["floor"] = bench::median(floors);
    state.counters["floor p99"] = bench::quantile(floors, 0.99);
    state.counters["limit"] = limit;
    state.counters["subject"] = bench::median(subjects);
    const double late = bench::quantile(subjects, 0.99);
    bench::report(state, "subject p99", late, late <= limit);
}

BENCHMARK(steadyStream)->ArgName("spacing")->Arg(100)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A stream of datagrams at either pace that a busy screen keeps from the event loop for 300 ms: how long after that
/// they still come late, through the datagram service beside a plain socket held as long, and how many are lost. The
/// queue that builds meanwhile is far longer than one read takes, and drains only if a read that stops at its cap
/// goes on at once.
void heldBackStream(benchmark::State &state)
{
    const std::chrono::microseconds pace(state.range(0));
    // No more than a socket is sure to keep, which is more than one read takes.
    const int held = std::min(int(STREAM_HOLD / pace), DatagramStream::kept());
    std::vector<double> floors, subjects;
    int floorLost = 0, subjectLost = 0;
    while (state.KeepRunning()) {
        const StreamRun floor = throughAPlainSocket(pace, held, held);
        const StreamRun subject = throughTheService(pace, held, held);
        floors.push_back(catchUpOf(floor));
        subjects.push_back(catchUpOf(subject));
        floorLost = std::max(floorLost, floor.lost);
        subjectLost = std::max(subjectLost, subject.lost);
    }
    const double limit = std::chrono::duration<double>(LATE).count();
    state.counters["floor"] = bench::median(floors);
    state.counters["floor lost"] = floorLost;
    state.counters["limit"] = limit;
    state.counters["subject lost"] = subjectLost;
    const double late = bench::median(subjects);
    bench::report(state, "subject", late, late <= limit && subjectLost <= floorLost);
}

BENCHMARK(heldBackStream)->ArgName("spacing")->Arg(100)->Arg(300)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
