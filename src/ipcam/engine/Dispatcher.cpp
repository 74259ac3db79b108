/*
 * Turns a raw datagram into a typed message, checks its sender and passes it to the session, the
 * remote road or the local search. Both the sender rule and the receiving part are chosen at
 * compile time from the message type. Datagrams that yield no message are dropped silently, and
 * those from an unexpected sender are dropped with a log entry.
 */
#include "ipcam/engine/Dispatcher.h"

#include "ipcam/messages/P2PIPCamMsg.h"

namespace ipcam {
namespace {

template <typename T, typename... Kinds>
constexpr bool IS_ONE_OF = (std::is_same_v<T, Kinds> || ...);

// A part takes a message type simply by having a handle() overload for it, so no routing table has
// to be kept in step.
template <typename Part, typename Message>
concept Handles = requires(Part part, Message message)
{
    part.handle(message);
};

/// Those that need to know which road a message came by.
template <typename Part, typename Message>
concept HandlesFrom = requires(Part part, Message message, CamPeer from)
{
    part.handle(message, from);
};

} // namespace

void Dispatcher::receive(const QByteArray &datagram, const CamPeer &from)
{
    const QString &sender = from.address;
    const std::optional<P2PIPCamMsg> received = getTypedMsg(datagram);
    if (!received)
        return;
    const bool isExpected =
        sender.isEmpty() || std::visit([&](const auto &message) { return isExpectedFrom(message, sender); }, *received);
    qCDebug(lcEngine).noquote() << (isExpected ? "Received" : "Dropped") << toString(*received) << "from" << sender
                                << from.port << "at" << from.localPort;
    if (isExpected)
        std::visit([&](const auto &message) { deliver(message, from); }, *received);
}

// A search answer must come from the address that it names itself, and a server's answer from the
// server concerned. A type without a branch of its own falls under the rule for the current
// camera, so a new server message needs one here.
template <typename Message>
bool Dispatcher::isExpectedFrom(const Message &message, const QString &sender) const
{
    if constexpr (IS_ONE_OF<Message, P2PIPCam_CONFIGMSG_RSP>)
        return sender == message.ip_cam;
    else if constexpr (IS_ONE_OF<Message, P2PIPCam_SERVERANS1>)
        return _remote.isMaster(sender);
    else if constexpr (IS_ONE_OF<Message, P2PIPCam_HPSUC, P2PIPCam_HPFAI>)
        return _remote.isP2PServer(sender);
    else if constexpr (IS_ONE_OF<Message, P2PIPCam_RLSTR>)
        return _remote.isRelayServer(sender);
    else
        return isCurrentCam(sender);
}

// A camera in our own network may answer from its local address while it is reached by its public one.
bool Dispatcher::isCurrentCam(const QString &address) const
{
    if (address == _link.currentCamIP())
        return true;
    // Without a device id this finds nothing, because the list stores no answer with an empty id.
    // Then only the current address counts.
    const P2PIPCam_CONFIGMSG_RSP *lanAnswer = _lan.devices().response(_state.deviceId());
    return lanAnswer && address == lanAnswer->ip_cam;
}

template <typename Message>
void Dispatcher::deliver(const Message &message, const CamPeer &from)
{
    // The first match takes the message alone: the session comes before the remote road, and that
    // before the search. The form with a peer is tried first. A type that no part handles stops
    // the build, except for the search request.
    if constexpr (HandlesFrom<CamSession, Message>)
        _session.handle(message, from);
    else if constexpr (Handles<CamSession, Message>)
        _session.handle(message);
    else if constexpr (Handles<RemoteRoad, Message>)
        _remote.handle(message);
    else if constexpr (Handles<LanSearch, Message>)
        _lan.handle(message);
    else
        static_assert(IS_ONE_OF<Message, P2PIPCam_CONFIGMSG_REQ>, "only searches, our own among them, are for nobody");
}

} // namespace ipcam
