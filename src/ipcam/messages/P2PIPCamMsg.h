// Any message that the application receives, and how a datagram becomes one.
#pragma once

#include "ipcam/messages/CamAnswers.h"
#include "ipcam/messages/LanMessages.h"
#include "ipcam/messages/ServerMessages.h"

#include <variant>

namespace ipcam {

using P2PIPCamMsg = std::variant<P2PIPCam_IMGMID, P2PIPCam_IMGINF, P2PIPCam_IMGSTR, P2PIPCam_IMGEND, P2PIPCam_ACK,
                                 P2PIPCam_AESSTR, P2PIPCam_AESOK, P2PIPCam_AESERR, P2PIPCam_PARAM, P2PIPCam_SAVOK,
                                 P2PIPCam_SERVERANS1, P2PIPCam_HPSUC, P2PIPCam_HPFAI, P2PIPCam_HPPKT, P2PIPCam_RLSTR,
                                 P2PIPCam_RLACK, P2PIPCam_CONFIGMSG_RSP, P2PIPCam_CONFIGMSG_REQ>;

/// Nothing for a datagram of another protocol, of an unknown type, or too short for its fields.
std::optional<P2PIPCamMsg> getTypedMsg(const QByteArray &datagram);

/// For the log.
QString toString(const P2PIPCamMsg &message);

} // namespace ipcam
