// A stream of numbered datagrams of a camera's size on loopback, from a thread of its own at a steady pace, with a
// moment at which the receiver is to stop reading for a while, as a busy screen keeps the event loop from them.
#pragma once

#include <QByteArrayView>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

namespace test {

class DatagramStream
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int SIZE = 1000;
    /// What a socket asks the kernel for, as the application's datagram sockets do.
    static constexpr int ROOM = 4 * 1024 * 1024;

    /// How many such datagrams a socket that asks for the room is sure to keep while nobody reads it, as far as this
    /// machine grants the room.
    static int kept();

    /// The first `held` go to the port while its reader is held, the rest after.
    DatagramStream(quint16 port, std::chrono::microseconds pace, int held, int after);

    /// Keeps the calling thread until the held datagrams have been sent, and returns then.
    Clock::time_point holdTheReader();
    bool isDone() const { return _done; }

    static int numberOf(QByteArrayView payload);
    static Clock::time_point sentAt(QByteArrayView payload);

    const int count;

private:
    void send(quint16 port, std::chrono::microseconds pace, int held);

    std::latch _held{1};
    std::atomic<bool> _done = false;
    /// Last, so that it starts once the rest is in place.
    std::jthread _sender;
};

} // namespace test
