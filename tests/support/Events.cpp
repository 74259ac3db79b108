#include "support/Events.h"

#include "platform/linux/UdpSocket.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace test {

void drainEvents()
{
    // Bounded, because a stream of pictures or an animation always has another event ready.
    constexpr int MAX_ROUNDS = 20;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        const bool handledSome = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (handledSome)
            continue;
        // What a resting socket holds counts as ready: loopback delivered it when it was sent.
        if (!platform::UdpSocket::isAnyResting())
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    QTimer wakeUp; // for conditions that change without an event, such as a file that another process writes
    wakeUp.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace test
