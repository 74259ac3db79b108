#include "platform/linux/UdpSocket.h"

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

/// Holds some seconds of camera pictures while the event thread is busy. The system may grant less.
constexpr int BUFFER_SIZE = 4 * 1024 * 1024;

sockaddr_in endpoint(quint32 address, quint16 port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(address)}};
}

/// How long before that time of day the datagram of that header arrived; none where the system gave no time.
std::chrono::nanoseconds ageOf(msghdr &header, const timespec &today)
{
    for (cmsghdr *control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control)) {
        if (control->cmsg_level == SOL_SOCKET && control->cmsg_type == SCM_TIMESTAMPNS) {
            timespec arrived{};
            std::memcpy(&arrived, CMSG_DATA(control), sizeof arrived);
            return std::chrono::seconds(today.tv_sec - arrived.tv_sec)
                   + std::chrono::nanoseconds(today.tv_nsec - arrived.tv_nsec);
        }
    }
    return {};
}

} // namespace

UdpSocket::UdpSocket(QObject *parent, std::function<void(UdpSocket &)> reader)
    : QSocketNotifier(Read, parent), _reader(std::move(reader))
{
    connect(this, &QSocketNotifier::activated, this, &UdpSocket::handOver);
}

int UdpSocket::open(quint16 port)
{
    _descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_descriptor < 0)
        return errno;

    const auto setOption = [this](int name, int value) {
        setsockopt(_descriptor, SOL_SOCKET, name, &value, sizeof value);
    };
    // Discovery ports are shared with whoever else listens for the same broadcasts.
    setOption(SO_REUSEADDR, port != 0);
    setOption(SO_BROADCAST, 1);
    setOption(SO_RCVBUF, BUFFER_SIZE);
    setOption(SO_SNDBUF, BUFFER_SIZE);
    // When each datagram arrived tells a burst from a trickle, which rest differently.
    setOption(SO_TIMESTAMPNS, 1);

    const sockaddr_in local = endpoint(INADDR_ANY, port);
    if (bind(_descriptor, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)
        return errno;
    _restTimer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    _events = epoll_create1(EPOLL_CLOEXEC);
    if (_restTimer < 0 || _events < 0)
        return errno;
    // The timer stays readable from its end until it is set anew.
    epoll_event timer{.events = EPOLLIN, .data = {.fd = _restTimer}};
    epoll_event datagrams{.events = EPOLLIN | EPOLLONESHOT, .data = {.fd = _descriptor}};
    if (epoll_ctl(_events, EPOLL_CTL_ADD, _restTimer, &timer) != 0
        || epoll_ctl(_events, EPOLL_CTL_ADD, _descriptor, &datagrams) != 0)
        return errno;
    _armed = true;
    setSocket(_events);
    setEnabled(true);
    return 0;
}

void UdpSocket::handOver()
{
    if (_resting) {
        // The socket is not watched while it rests, so this is the rest's end, which needs no system call to tell.
        _resting = false;
        --_restingSockets;
        _reader(*this);
        // The timer stays readable until it is set anew, as resting again does.
        if (!_resting && _restTimer >= 0)
            setTimer(itimerspec{});
        return;
    }
    std::array<epoll_event, 2> reports{};
    const int count = epoll_wait(_events, reports.data(), reports.size(), 0);
    bool datagramsWait = false;
    for (int index = 0; index < count; ++index) {
        if (reports[index].data.fd == _restTimer) {
            // Left over from a rest that could not be set anew.
            setTimer(itimerspec{});
        } else {
            // A report disarms the socket until watch() arms it again.
            _armed = false;
            datagramsWait = true;
        }
    }
    if (datagramsWait)
        _reader(*this);
}

int UdpSocket::send(QByteArrayView bytes, quint32 address, quint16 port)
{
    const sockaddr_in to = endpoint(address, port);
    if (sendto(_descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to) >= 0)
        return 0;
    // A full queue loses the datagram, as the network might.
    return errno == EAGAIN || errno == ENOBUFS ? 0 : errno;
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::span<char> buffer)
{
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t size =
        recvfrom(_descriptor, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr *>(&from), &length);
    if (size < 0)
        return std::nullopt;
    return Received{size, ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
}

UdpSocket::Batch::Batch() : _bytes(std::make_unique_for_overwrite<char[]>(CAPACITY * ROOM))
{
    for (int index = 0; index < CAPACITY; ++index) {
        _vectors[index] = {room(index), ROOM};
        msghdr &header = _headers[index].msg_hdr;
        header.msg_iov = &_vectors[index];
        header.msg_iovlen = 1;
        header.msg_name = &_senders[index];
        header.msg_control = _controls[index].bytes;
    }
}

int UdpSocket::receive(Batch &batch)
{
    // Each call writes back the lengths that the kernel changed.
    for (int index = 0; index < Batch::CAPACITY; ++index) {
        msghdr &header = batch._headers[index].msg_hdr;
        header.msg_namelen = sizeof(sockaddr_in);
        header.msg_controllen = sizeof(Batch::Control);
    }
    const int count = recvmmsg(_descriptor, batch._headers.data(), Batch::CAPACITY, 0, nullptr);
    batch._size = std::max(count, 0);
    // The system stamps datagrams with the time of day, which may jump, so no arrival is placed after now.
    const auto now = std::chrono::steady_clock::now();
    timespec today{};
    clock_gettime(CLOCK_REALTIME, &today);
    for (int index = 0; index < batch._size; ++index) {
        const sockaddr_in &from = batch._senders[index];
        batch._received[index] = {batch._headers[index].msg_len, ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
        batch._arrivals[index] =
            now - std::max(ageOf(batch._headers[index].msg_hdr, today), std::chrono::nanoseconds());
    }
    return batch._size;
}

void UdpSocket::close()
{
    if (_resting) {
        _resting = false;
        --_restingSockets;
    }
    _armed = false;
    if (_events >= 0) {
        setEnabled(false);
        ::close(std::exchange(_events, -1));
    }
    if (_restTimer >= 0)
        ::close(std::exchange(_restTimer, -1));
    if (_descriptor >= 0)
        ::close(std::exchange(_descriptor, -1));
}

void UdpSocket::rest(std::chrono::microseconds time)
{
    if (_descriptor < 0)
        return;
    // A socket that rests without having been read is still armed.
    if (_armed)
        arm(0);
    // A time of zero would disarm the timer, and one below it is refused.
    const auto wait = std::max<std::chrono::nanoseconds>(time, std::chrono::nanoseconds(1));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    if (!setTimer({.it_interval = {}, .it_value = {.tv_sec = seconds.count(), .tv_nsec = (wait - seconds).count()}})) {
        watch();
        return;
    }
    if (!std::exchange(_resting, true))
        ++_restingSockets;
}

bool UdpSocket::setTimer(const itimerspec &end)
{
    return timerfd_settime(_restTimer, 0, &end, nullptr) == 0;
}

void UdpSocket::watch()
{
    if (_descriptor >= 0 && !_armed)
        arm(EPOLLIN | EPOLLONESHOT);
}

void UdpSocket::arm(quint32 events)
{
    // A datagram that is already waiting is reported at once.
    epoll_event datagrams{.events = events, .data = {.fd = _descriptor}};
    _armed = epoll_ctl(_events, EPOLL_CTL_MOD, _descriptor, &datagrams) == 0 && events != 0;
}

} // namespace platform
