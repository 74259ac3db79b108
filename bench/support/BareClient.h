// The least that gets pictures out of the CameraProcess: one socket, logged in, and a system call for each datagram.
#pragma once

#include "ipcam/messages/CamRequests.h"

namespace bench {

class BareClient
{
public:
    BareClient();
    ~BareClient();
    Q_DISABLE_COPY_MOVE(BareClient)

    int descriptor() const { return _socket; }
    void requestPicture() const { write(_request); }
    /// Waits for the next datagram, which stays valid until the one after it is read.
    QByteArrayView read();

private:
    void write(const ipcam::P2PIPCamStructuredMsg &message) const;

    const int _socket;
    const ipcam::P2PIPCam_GET_IMAGE _request;
    char _buffer[2048];
};

} // namespace bench
