// What a camera says to the application: the login, the pieces of a picture, and its parameters.
#pragma once

#include "ipcam/messages/P2PIPCamStructuredMsg.h"

#include <memory>

namespace ipcam {

class DevParameters;

/// The body is the login challenge.
struct P2PIPCam_AESSTR : ReceivedMsg<38>
{
    QString toString() const;
};

struct P2PIPCam_AESOK : ReceivedMsg<40>
{
    QString toString() const { return "P2PIPCam_AESOK"; }
};

struct P2PIPCam_AESERR : ReceivedMsg<41>
{
    QString toString() const { return "P2PIPCam_AESERR"; }
};

// All messages of one picture carry the frame's id as ackno, and their place in the frame as seqno.

/// The HTTP-like header that stands before the JPEG in a frame.
struct P2PIPCam_IMGINF : ReceivedMsg<32>
{
    bool readBody();
    QString toString() const;
    qint64 pktotal() const { return pksize == 0 ? 0 : (qint64(contentLength) + pksize - 1) / pksize; }

    // 0 when the number cannot be read.
    quint32 contentLength = 0;
    quint32 pksize = 0;
    /// The sender's device id.
    QString cam_username;
};

struct P2PIPCam_IMGSTR : ReceivedMsg<33>
{
    QString toString() const { return "MSG_IMGSTR"; }
};

struct P2PIPCam_IMGMID : ReceivedMsg<34>
{
    QString toString() const { return QString("MSG_IMGMID %1").arg(seqno()); }
};

struct P2PIPCam_IMGEND : ReceivedMsg<35>
{
    QString toString() const { return "MSG_IMGEND"; }
};

/// The camera asks what became of a frame that was not acknowledged.
struct P2PIPCam_ACK : ReceivedMsg<44>
{
    QString toString() const { return QString("ACK #%1").arg(ackno()); }
};

struct P2PIPCam_PARAM : ReceivedMsg<47>
{
    bool readBody();
    QString toString() const;

    /// Null when the message has no body.
    std::shared_ptr<DevParameters> devParameters;
};

/// Confirms a parameter write.
struct P2PIPCam_SAVOK : ReceivedMsg<48>
{
    QString toString() const { return "SAVOK"; }
};

} // namespace ipcam
