// What the UDP service tells its listeners.
#pragma once

#include <QVariant>

#include <optional>

namespace nativeextensions {

/// One received datagram.
struct SocketDataEvent
{
    /// Null, with port 0, for a datagram that came through the relay.
    QString srcAddress;
    int srcPort = 0;
    /// No extension tells at which address a datagram arrived. The port is the one listened on, 0 for the socket that
    /// sends for callers that name no open port and for a datagram that came through the relay.
    QString dstAddress;
    int dstPort = 0;
    QByteArray data;

    // The two records of platform::UdpExtension::getLastPacketReceived(); none when they are cut short. The sender of
    // the datagram before, if it is the same, is shared rather than spelled out again.
    static std::optional<SocketDataEvent> fromAnswer(QByteArray record, const QString &lastSender = {});
    static std::optional<SocketDataEvent> fromBuffer(QByteArray record, const QString &lastSender = {});
};

struct UDPErrorEvent
{
    static constexpr auto IO_EXCEPTION = "IOException";
    static constexpr auto NETWORK_UNREACHABLE = "Network is unreachable";
    static constexpr auto ADDRESS_IN_USE = "Address already in use";
    /// What listening on a port below 1024 gives.
    static constexpr auto PERMISSION_DENIED = "Permission denied";

    /// The kind of error, such as IO_EXCEPTION.
    QString code;
    /// Its text, such as NETWORK_UNREACHABLE or ADDRESS_IN_USE.
    QString message;
};

/// For listeners that pass on what they made of a datagram.
struct UDPReceivedEvent
{
    QVariant content;
};

} // namespace nativeextensions
