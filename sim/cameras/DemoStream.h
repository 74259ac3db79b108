// The maker's demo camera: a multipart JPEG stream over HTTP, for those who have a cloud account.
#pragma once

#include "sim/cameras/Lens.h"
#include "sim/frame/HttpServer.h"

namespace sim {

class Cloud;

class DemoStream : public Device
{
    Q_OBJECT

public:
    static constexpr auto DEMO_CAM_ID = "town-square";
    static constexpr std::chrono::milliseconds FRAME_INTERVAL{100};

    DemoStream(Cloud &cloud, QObject *parent);

    QUrl url() const { return _server.url(PATH); }
    QUrl origin() const { return _server.url(); }
    HttpServer &server() { return _server; }
    /// How many are watching now.
    int viewers() const { return _viewers; }

    Lens lens{"town", scenes::town};

private:
    static constexpr auto PATH = "/town-square.mjpg";

    void serve(QTcpSocket *socket);

    int _viewers = 0;
    /// On a fixed port, because the application stores the address.
    HttpServer _server{*this, 8445};
};

} // namespace sim
