// What the parts of the camera engine share: which camera is current, and how far they have come with it.
#pragma once

#include "ipcam/config/CamConfig.h"
#include "ipcam/engine/LoginAnswers.h"
#include "ipcam/events/CamEvents.h"

namespace ipcam {

class EngineState
{
public:
    bool hasCam() const { return _currentCam.has_value(); }
    /// Null unless the current camera speaks the cameras' protocol.
    PeekboxConfig *peekbox() { return _currentCam ? _currentCam->peekbox() : nullptr; }
    /// Empty unless it does.
    const QString &deviceId() const { return _deviceId; }
    IPCamDataVerifyEvent login() { return {_deviceId, peekbox() ? peekbox()->password : QString()}; }

    void setCurrentCam(const CamConfig &config)
    {
        _currentCam = config;
        _deviceId = peekbox() ? peekbox()->deviceId() : QString();
    }

    bool loopGetImage = false;
    /// Set while pictures flow and after a stop, when a late answer of a server must not start a road again.
    bool ignoreServerAnswer = false;
    LoginAnswers answers;

private:
    std::optional<CamConfig> _currentCam;
    QString _deviceId;
};

} // namespace ipcam
