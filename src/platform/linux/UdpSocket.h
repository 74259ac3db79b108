// An IPv4 datagram socket on the system's own calls.
#pragma once

#include <QByteArrayView>
#include <QSocketNotifier>

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform {

/// QUdpSocket needs three system calls for each datagram and hides why one failed; camera pictures come through here,
/// and callers act on the reason. Addresses are in host byte order.
class UdpSocket : public QSocketNotifier
{
public:
    struct Received
    {
        qsizetype size;
        quint32 address;
        quint16 port;
    };

    /// The reader is called when datagrams may be waiting.
    UdpSocket(QObject *parent, std::function<void(UdpSocket &)> reader);
    ~UdpSocket() override { close(); }

    // These two give 0, or the system's error number.
    /// On all interfaces; 0 takes any free port.
    int open(quint16 port);
    int send(QByteArrayView bytes, quint32 address, quint16 port);

    /// Room for the datagrams that one system call reads: a camera's picture, two dozen datagrams, costs one call
    /// instead of a call for each datagram, which is what costs most where entering the kernel is dear.
    class Batch
    {
    public:
        static constexpr int CAPACITY = 32;

        Batch();
        int size() const { return _size; }
        const Received &received(int index) const { return _received[index]; }
        QByteArrayView datagram(int index) const { return {room(index), _received[index].size}; }
        /// When the system received it, on the steady clock.
        std::chrono::steady_clock::time_point arrival(int index) const { return _arrivals[index]; }

    private:
        friend class UdpSocket;
        /// Each datagram may be as long as UDP allows.
        static constexpr qsizetype ROOM = 65536;
        char *room(int index) const { return _bytes.get() + index * ROOM; }

        /// Left uninitialised, so that only the pages that datagrams reach take memory.
        std::unique_ptr<char[]> _bytes;
        std::array<mmsghdr, CAPACITY> _headers{};
        std::array<iovec, CAPACITY> _vectors{};
        std::array<sockaddr_in, CAPACITY> _senders{};
        /// Each message's room for the time of its arrival.
        struct alignas(cmsghdr) Control
        {
            char bytes[CMSG_SPACE(sizeof(timespec))];
        };
        std::array<Control, CAPACITY> _controls{};
        std::array<Received, CAPACITY> _received{};
        std::array<std::chrono::steady_clock::time_point, CAPACITY> _arrivals{};
        int _size = 0;
    };

    /// None when nothing waits, or the socket is closed.
    std::optional<Received> receive(std::span<char> buffer);
    /// Fills the batch with what waits, up to its capacity; fewer mean that nothing more waited. Gives how many.
    int receive(Batch &batch);
    void close();
    bool isOpen() const { return _descriptor >= 0; }

    /// Stops watching for that long and then calls the reader, which decides whether to watch again or rest anew.
    /// Resting again starts the time anew. Nothing once closed.
    void rest(std::chrono::microseconds time);
    /// Calls the reader once as soon as a datagram waits; it decides whether to watch again or rest. Nothing once
    /// closed.
    void watch();
    /// Whether datagrams may have arrived that no reader will see before a rest ends.
    static bool isAnyResting() { return _restingSockets > 0; }

private:
    /// Of the event thread, like every socket.
    static inline int _restingSockets = 0;

    /// Tells the reader what the system reports, if anything.
    void handOver();
    /// For that time, or stopped by a time of zero; whether the system took it.
    bool setTimer(const itimerspec &end);
    /// For these events of the socket's, or none.
    void arm(quint32 events);

    int _descriptor = -1;
    /// A timer of the system's, as Qt's own count whole milliseconds. On the system's time, not the platform clock's:
    /// what it waits for is the system's delivery of datagrams, which a hand-moved clock does not bring about.
    int _restTimer = -1;
    /// The socket and the timer are both watched through this one, which the event loop watches all the time.
    /// Switching a notifier off and on makes the event loop go round once more each time; here the socket is
    /// armed for one report and armed again by watch(), one system call where a stream of datagrams wakes often.
    int _events = -1;
    bool _armed = false;
    bool _resting = false;
    std::function<void(UdpSocket &)> _reader;
};

} // namespace platform
