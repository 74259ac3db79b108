// An IPv4 datagram socket on the system's own calls.
#pragma once

#include <QByteArrayView>
#include <QSocketNotifier>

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

    explicit UdpSocket(QObject *parent) : QSocketNotifier(Read, parent) { }
    ~UdpSocket() override { close(); }

    // These two give 0, or the system's error number.
    /// On all interfaces; 0 takes any free port.
    int open(quint16 port);
    int send(QByteArrayView bytes, quint32 address, quint16 port);

    /// None when nothing waits, or the socket is closed.
    std::optional<Received> receive(std::span<char> buffer);
    void close();

private:
    int _descriptor = -1;
};

} // namespace platform
