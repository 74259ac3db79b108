#include "ipcam/messages/P2PIPCamMsg.h"

#include "ipcam/utils/WireText.h"

#include <QLoggingCategory>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.P2PIPCamMsg")

// Without a header, the first and the third byte tell a datagram's kind.
constexpr quint8 LAN_MARK = 'u';
constexpr quint8 LAN_TEXT_MARK = 'c';
constexpr quint8 LAN_ANSWER_MARK = 'v';

/// Goes through the alternatives of P2PIPCamMsg for the one with this message's type.
template <size_t Index = 0>
std::optional<P2PIPCamMsg> typed(P2PIPCamStructuredMsg &&message)
{
    if constexpr (Index == std::variant_size_v<P2PIPCamMsg>) {
        return std::nullopt;
    } else {
        using Kind = std::variant_alternative_t<Index, P2PIPCamMsg>;
        if constexpr (std::derived_from<Kind, P2PIPCamStructuredMsg>) {
            if (message.msgType() == Kind::MSG_TYPE) {
                Kind result{{std::move(message)}};
                if (!result.readBody())
                    return std::nullopt;
                return result;
            }
        }
        return typed<Index + 1>(std::move(message));
    }
}

std::optional<P2PIPCamMsg> lanMessage(const QByteArray &datagram)
{
    if (datagram[2] == LAN_ANSWER_MARK)
        return P2PIPCam_CONFIGMSG_RSP::parse(datagram);
    if (datagram[2] != LAN_TEXT_MARK)
        return std::nullopt;
    if (fieldText(datagram) == P2PIPCam_CONFIGMSG_REQ::MSG_BODY)
        return P2PIPCam_CONFIGMSG_REQ();
    qCCritical(lc) << "Unsupported plain text message.";
    return std::nullopt;
}

} // namespace

std::optional<P2PIPCamMsg> getTypedMsg(const QByteArray &datagram)
{
    if (datagram.size() < P2PIPCamStructuredMsg::HEADER_LEN)
        return std::nullopt;
    switch (quint8(datagram[0])) {
    case P2PIPCamStructuredMsg::HEADER_VERID:
    case 0:
        return typed(P2PIPCamStructuredMsg(datagram));
    case LAN_MARK:
        return lanMessage(datagram);
    default:
        return std::nullopt;
    }
}

QString toString(const P2PIPCamMsg &message)
{
    return std::visit([](const auto &typedMessage) { return typedMessage.toString(); }, message);
}

} // namespace ipcam
