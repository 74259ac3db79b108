#include "endurance/Size.h"
#include "ipcam/components/LivePicture.h"
#include "journeys/Household.h"

#include <QQmlEngine>
#include <QQuickView>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

constexpr double MAX_GROWTH = 1.05;
/// Until every screen has been made often enough for Qt's caches to hold what it needs.
constexpr int WARM_UP_ROUNDS = 4;
constexpr auto FRAME_INTERVAL = 67ms;
constexpr int PICTURES_PER_VISIT = 850;
/// Longer than the longest time between two requests to one server of the home, the cloud sync's two minutes.
constexpr auto MAX_WAIT_FOR_QUIET = 5min;

struct Usage
{
    // The states of /proc/net/tcp.
    static constexpr std::string_view TIME_WAIT = "06";
    static constexpr std::string_view LISTENING = "0A";

    qint64 residentKiB = 0;
    qint64 heapKiB = 0;
    qint64 sockets = 0;

    static Usage now()
    {
        malloc_trim(0);
        const auto heap = mallinfo2();
        Usage usage{.heapKiB = qint64(heap.uordblks + heap.hblkhd) / 1024};
        qint64 pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        usage.residentKiB = pages * getpagesize() / 1024;
        for (const auto &descriptor : std::filesystem::directory_iterator("/proc/self/fd"))
            usage.sockets += descriptor.is_socket();
        return usage;
    }

    /// Whether a TCP connection of this process, which has a network of its own, is open or being closed.
    static bool isAnyConnectionOpen()
    {
        for (const char *table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
            std::ifstream rows(table);
            std::string row;
            std::getline(rows, row);
            while (std::getline(rows, row)) {
                std::istringstream fields(row);
                std::string slot, local, remote, state;
                fields >> slot >> local >> remote >> state;
                // A listening socket, and a closed connection that waits out its time and holds no descriptor.
                if (state != LISTENING && state != TIME_WAIT)
                    return true;
            }
        }
        return false;
    }

    Usage operator-(const Usage &other) const
    {
        return {residentKiB - other.residentKiB, heapKiB - other.heapKiB, sockets - other.sockets};
    }

    friend std::ostream &operator<<(std::ostream &out, const Usage &usage)
    {
        return out << usage.residentKiB << " KiB resident, " << usage.heapKiB << " KiB of heap in use, "
                   << usage.sockets << " sockets";
    }
};

/// The test and the home share the process with the application. So they keep no records here, and what they took
/// before the application started is not counted.
class LongDay : public test::Household
{
protected:
    LongDay()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    }

    void begin()
    {
        _withoutApplication = Usage::now();
        start();
        QObject::connect(&navigator(), &ui::ViewNavigator::activeViewChanged, [this] { ++screenChanges; });
    }

    /// Through all three families, resting on each carousel and on the dashboard.
    void makeRound(int picturesPerVisit, std::chrono::milliseconds rest)
    {
        openTile("plc");
        turnTo("Living room");
        tap("btn_config");
        for (const char *button : {"dataRateButton", "guestButton", "firmwareButton"})
            peekBehind(button);
        back();
        peekBehind("btn_security");
        pass(rest);
        goToDashboard();

        openTile("domvari");
        turnTo("Town house");
        tap("refreshButton");
        pass(2s);
        peekBehind("editButton");
        pass(rest);
        goToDashboard();

        openTile("cam");
        for (const QString &camera : CAMERAS) {
            turnTo(camera);
            watch(picturesPerVisit);
        }
        turnTo("Hall");
        peekBehind("btn_settings");
        pass(rest);
        goToDashboard();
        pass(rest);
    }

    Usage measure()
    {
        pass(2min);
        home.cloud.forgetRequests();
        qobject_cast<QQuickView *>(window())->engine()->collectGarbage();
        settle();
        // The servers of the home close each connection once they have answered on it, and the application ends its
        // own to the local network, spare ones included, with the last call on each.
        EXPECT_TRUE(within(MAX_WAIT_FOR_QUIET, [] { return !Usage::isAnyConnectionOpen(); }))
            << "a connection to the home stays open";
        return Usage::now() - _withoutApplication;
    }

    int screenChanges = 0;
    int pictures = 0;

private:
    void peekBehind(const char *button)
    {
        tap(button);
        pass(3s);
        back();
    }

    /// Each picture is drawn.
    void watch(int count)
    {
        tap("camPage");
        ASSERT_TRUE(within(20s, [this] { return shows("img"); }));
        const auto *picture = navigator().activeView()->property("picture").value<ipcam::LivePicture *>();
        const QObject counter;
        QObject::connect(picture, &ipcam::LivePicture::imageChanged, &counter, [this] { ++pictures; });
        const int goal = pictures + count;
        for (int steps = 0; pictures < goal; ++steps) {
            ASSERT_LT(steps, 4 * count + 100) << "the pictures have stopped";
            pass(FRAME_INTERVAL);
        }
        back();
    }

    Usage _withoutApplication;
};

TEST_F(LongDay, LeavesMemoryAndSocketsWhereTheyWere)
{
    const auto day = test::sized<std::chrono::minutes>(24h, 10min);
    const int wantedPictures = test::sized(100'000, 40);
    const int wantedChanges = test::sized(1'000, 20);
    const int picturesPerVisit = test::sized(PICTURES_PER_VISIT, 10);
    const auto rest = test::sized<std::chrono::seconds>(11min, 2min);

    begin();
    for (int round = 0; round < test::sized(WARM_UP_ROUNDS, 2); ++round)
        makeRound(picturesPerVisit / 10, rest);
    const Usage warm = measure();
    std::cout << "Result: after warming up: " << warm << std::endl;

    screenChanges = pictures = 0;
    const auto morning = clock.elapsed();
    Usage usage;
    while (clock.elapsed() - morning < day || pictures < wantedPictures || screenChanges < wantedChanges) {
        makeRound(picturesPerVisit, rest);
        ASSERT_FALSE(HasFailure());
        usage = measure();
        std::cout << pictures << " pictures: " << usage << std::endl;
    }
    std::cout << "Result: after " << (clock.elapsed() - morning) / 1.0h << " hours, " << pictures << " pictures and "
              << screenChanges << " screen changes: " << usage << std::endl;

    EXPECT_LE(usage.sockets, warm.sockets);
    // AddressSanitizer holds freed memory back, and a brief run ends before Qt's caches are full.
    if (test::sized(true, false)) {
        EXPECT_LE(usage.residentKiB, warm.residentKiB * MAX_GROWTH);
        EXPECT_LE(usage.heapKiB, warm.heapKiB * MAX_GROWTH);
    }
}

} // namespace
