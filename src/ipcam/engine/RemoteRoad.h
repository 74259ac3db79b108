// Reaches a camera outside the home: a master server names its servers, then hole punching is tried, then a relay.
#pragma once

#include "ipcam/engine/CamLink.h"
#include "ipcam/engine/EngineState.h"
#include "ipcam/engine/FallbackCall.h"
#include "ipcam/messages/ServerMessages.h"

namespace ipcam {

/// Where the road stands is told by the pending fallback alone. Each kind of server has an alternate, which is asked
/// when the first stays silent.
class RemoteRoad : public QObject
{
    Q_OBJECT

public:
    /// How long a connect waits before it looks again whether the road before it has ended.
    static constexpr std::chrono::milliseconds DEFERRAL{2000};

    RemoteRoad(EngineState &state, CamLink &link, FallbackCall &fallback);

    const CamServers &servers() const { return _servers; }
    void setServers(const CamServers &servers) { _servers = servers; }

    bool isMaster(const QString &address) const { return isEither(_master1, _master2, address); }
    bool isP2PServer(const QString &address) const;
    bool isRelayServer(const QString &address) const;

    /// A master server has named the camera's servers, and a further step is still to come.
    bool isUnderWay() const { return _masterHasAnswered && _fallback.isPending(); }

    /// Makes the camera current.
    void connectToPeekbox(const PeekboxConfig &cam, bool loop, bool useAlternateServer);
    void requestHolePunching(bool useAlternateServer);
    void requestRelay(const PeekboxConfig &cam, bool loop, bool useAlternateServer);
    /// Forgets a connect that is waiting, which would else take the engine back to a camera that the user has left.
    void dropDeferredConnect() { _deferral.stop(); }

    void handle(const P2PIPCam_SERVERANS1 &answer);
    void handle(const P2PIPCam_HPSUC &answer, bool isRepeat = false);
    void handle(const P2PIPCam_HPFAI &);
    void handle(const P2PIPCam_HPPKT &packet);
    void handle(const P2PIPCam_RLSTR &answer);

signals:
    void validDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void wrongDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void holePunchingSuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relaySuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relayFailed(const ipcam::IPCamRemoteConnectionEvent &event);
    /// The camera's address is current, and the login can begin.
    void reached();

private:
    bool isEither(const QString &first, const QString &alternate, const QString &address) const;
    /// Whether a server's answer is still wanted; if so, it ends the wait for it.
    bool takeAnswer();
    void turnToRelay();
    IPCamRemoteConnectionEvent connection() const;

    EngineState &_state;
    CamLink &_link;
    FallbackCall &_fallback;

    QString _master1;
    QString _master2;
    CamServers _servers;

    bool _masterHasAnswered = false;
    bool _tryDirectlyRelay = false;
    std::optional<QString> _lastHPPKTUsername;
    platform::Timer _deferral{DEFERRAL, 1};
    std::function<void()> _deferredConnect;
};

} // namespace ipcam
