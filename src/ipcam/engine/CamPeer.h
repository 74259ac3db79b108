// Where a camera's datagram came from and to: one of the roads by which the camera is reached.
#pragma once

#include <QString>

namespace ipcam {

/// A camera at home that is also reached through a relay speaks from two peers, and it tells the engine's ports apart
/// too. Without an address (what the UDP service's relay delivers names no sender) it stands for the current camera.
struct CamPeer
{
    QString address;
    quint16 port = 0;
    /// Ours, as listened on: 0 for the socket that sends for callers that name no open port.
    quint16 localPort = 0;

    bool operator==(const CamPeer &other) const = default;
};

} // namespace ipcam
