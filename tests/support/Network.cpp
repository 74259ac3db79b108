#include "support/Network.h"

#include "platform/linux/UdpSocket.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace test {
namespace {

/// A web page that animates never lets its threads rest.
constexpr auto MAX_WAIT = 2s;

// Loopback delivers while the sender writes, so whatever is under way is an event of this thread or has woken another.
bool doesAnotherThreadWork()
{
    for (const auto &thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string status;
        if (thread.path().filename() == std::to_string(gettid())
            || !std::getline(std::ifstream(thread.path() / "stat"), status))
            continue;
        if (status[status.rfind(')') + 2] != 'S')
            return true;
    }
    return false;
}

} // namespace

void awaitQuietNetwork()
{
    const QDeadlineTimer deadline(MAX_WAIT);
    while (!deadline.hasExpired()) {
        const bool othersWork = doesAnotherThreadWork() || platform::UdpSocket::isAnyResting();
        const bool handledSome = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!handledSome && !othersWork)
            return;
        if (!handledSome)
            std::this_thread::sleep_for(50us);
    }
}

} // namespace test
