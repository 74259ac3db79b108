#include "support/DatagramStream.h"

#include <QByteArray>
#include <QtEndian>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

DatagramStream::DatagramStream(quint16 port, std::chrono::microseconds pace, int held, int after)
    : count(held + after), _sender([=, this] { send(port, pace, held); })
{ }

int DatagramStream::kept()
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &ROOM, sizeof ROOM);
    int granted = 0;
    socklen_t length = sizeof granted;
    getsockopt(socket, SOL_SOCKET, SO_RCVBUF, &granted, &length);
    ::close(socket);
    // The kernel counts what each datagram costs it beside its bytes, at most about twice as much again on loopback.
    return granted / (3 * SIZE);
}

DatagramStream::Clock::time_point DatagramStream::holdTheReader()
{
    _held.wait();
    return Clock::now();
}

int DatagramStream::numberOf(QByteArrayView payload)
{
    return qFromBigEndian<qint32>(payload.data());
}

DatagramStream::Clock::time_point DatagramStream::sentAt(QByteArrayView payload)
{
    return Clock::time_point(Clock::duration(qFromBigEndian<qint64>(payload.data() + 4)));
}

void DatagramStream::send(quint16 port, std::chrono::microseconds pace, int held)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    QByteArray datagram(SIZE, 'x');
    if (held == 0)
        _held.count_down();
    auto due = Clock::now();
    for (int number = 0; number < count; ++number, due += pace) {
        // Not a wait for a state: this is the pace of the stream, as a camera's link spreads it.
        std::this_thread::sleep_until(due);
        qToBigEndian<qint32>(number, datagram.data());
        qToBigEndian<qint64>(Clock::now().time_since_epoch().count(), datagram.data() + 4);
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
        if (number + 1 == held)
            _held.count_down();
    }
    ::close(socket);
    _done = true;
}

} // namespace test
