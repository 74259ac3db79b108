#include "ipcam/messages/CamRequests.h"

#include "ipcam/model/DevParameters.h"
#include "ipcam/utils/WireText.h"

namespace ipcam {
namespace {

QString commandText(QByteArrayView text)
{
    return QString("msg_type=%1 cmmd=").arg(P2PIPCam_WEBDAT::MSG_TYPE) + fieldText(text);
}

} // namespace

QString P2PIPCam_SEND_CMMD::toString() const
{
    return commandText(body());
}

// The camera's block has one byte more than it tells us, which is written as zero.
P2PIPCam_SET_DEV_PARAM::P2PIPCam_SET_DEV_PARAM(const DevParameters &parameters)
    : P2PIPCam_WEBDAT(CMMD + parameters.toHexString().toUpper() + "00 HTTP/1.1\r\n\r\n")
{ }

QString P2PIPCam_SET_DEV_PARAM::toString() const
{
    return commandText(CMMD);
}

QString P2PIPCam_AESREQ::toString() const
{
    return "P2PIPCam_AESREQ : " + dumpByteArray(body());
}

} // namespace ipcam
