// Finds the cameras of the local network by broadcast, and remembers their answers.
#pragma once

#include "ipcam/engine/CamLink.h"
#include "ipcam/engine/EngineState.h"
#include "ipcam/engine/FallbackCall.h"
#include "ipcam/engine/LANDeviceList.h"

namespace ipcam {

class LanSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DURATION{1500};

    LanSearch(EngineState &state, CamLink &link, FallbackCall &fallback);

    LANDeviceList &devices() { return _lanDevices; }
    bool isRunning() const { return _running; }

    /// A search that is running is not prolonged.
    void start();
    /// Reports the current camera's stored answer, if there is one, and then ends as a search does.
    bool recallCurrentCam();

    void handle(const P2PIPCam_CONFIGMSG_RSP &answer);

signals:
    void devicesFound(const ipcam::IPCamDevicesFoundEvent &event);
    void runningChanged();

private:
    void sendLanDiscovery();
    void handlerLANDiscoverTimeout();

    EngineState &_state;
    CamLink &_link;
    FallbackCall &_fallback;
    LANDeviceList _lanDevices{this};
    common::SuspendTimer _timeout{DURATION, 1};
    bool _running = false;
};

} // namespace ipcam
