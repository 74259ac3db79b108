// What the camera engine's signals carry.
#pragma once

#include "ipcam/config/CamServers.h"
#include "ipcam/messages/LanMessages.h"
#include "ipcam/model/DevParameters.h"

#include <optional>

namespace ipcam {

struct IPCamImageReceivedEvent
{
    /// Stands for the device id in the pictures of a demo stream.
    static constexpr auto STREAM = "STREAM";

    /// One JPEG.
    QByteArray data;
    QString deviceId;
};

struct IPCamDevicesFoundEvent
{
    /// Nothing at the end of a search.
    std::optional<P2PIPCam_CONFIGMSG_RSP> data;
};

struct IPCamDataVerifyEvent
{
    QString deviceID;
    QString password;
};

struct IPCamRemoteConnectionEvent
{
    QString deviceID;
    // Empty and 0 when the relay failed.
    QString remoteAddress;
    quint16 remotePort = 0;
    CamServers servers;
};

struct IPCamDevParamReceivedEvent
{
    /// Never null.
    DevParametersPtr devParameters;
    /// As the block gives it.
    QString deviceID;
};

} // namespace ipcam
