#include "ipcam/engine/RemoteRoad.h"

#include "platform/Settings.h"

namespace ipcam {
namespace {

QString host(const QString &key)
{
    return platform::Settings::getInstance()->text("camera." + key);
}

bool namesBothRelays(const CamServers &servers)
{
    return !servers.relayServer1.isEmpty() && !servers.relayServer2.isEmpty();
}

} // namespace

RemoteRoad::RemoteRoad(EngineState &state, CamLink &link, FallbackCall &fallback)
    : _state(state), _link(link), _fallback(fallback), _master1(host("master1")),
      _master2(host("master2")), _servers{host("p2p1"), host("p2p2"), host("relay1"), host("relay2")}
{
    connect(&_deferral, &platform::Timer::tick, this, [this] { std::exchange(_deferredConnect, {})(); });
}

bool RemoteRoad::isP2PServer(const QString &address) const
{
    return isEither(_servers.p2pServer1, _servers.p2pServer2, address);
}

bool RemoteRoad::isRelayServer(const QString &address) const
{
    return isEither(_servers.relayServer1, _servers.relayServer2, address);
}

bool RemoteRoad::isEither(const QString &first, const QString &alternate, const QString &address) const
{
    return _link.isAddressOf(first, address) || _link.isAddressOf(alternate, address);
}

void RemoteRoad::connectToPeekbox(const PeekboxConfig &cam, bool loop, bool useAlternateServer)
{
    _state.setCurrentCam(cam);
    if (_fallback.isPending()) {
        _deferredConnect = [=, this] { connectToPeekbox(cam, loop, useAlternateServer); };
        _deferral.restart();
        return;
    }

    _masterHasAnswered = false;
    _link.setSourcePort(SERVER_P2P_MASTER_PORT);
    _state.loopGetImage = loop;
    _state.answers.answerAgain();
    _state.ignoreServerAnswer = false;
    _link.listen(SERVER_P2P_MASTER_PORT);
    if (_state.deviceId().isEmpty())
        return;
    _link.sendToServer(P2PIPCam_SERVERWHO1(_state.deviceId()), useAlternateServer ? _master2 : _master1,
                       SERVER_P2P_MASTER_PORT);
    if (!useAlternateServer)
        _fallback.alternateCall([=, this] { connectToPeekbox(cam, loop, true); });
}

void RemoteRoad::handle(const P2PIPCam_SERVERANS1 &answer)
{
    if (!takeAnswer())
        return;
    if (!_state.deviceId().contains(answer.username)) {
        qCDebug(lcEngine) << "The master's answer is about" << answer.username << "and not" << _state.deviceId();
        return;
    }
    const CamServers &named = answer.servers;
    if (named.p2pServer1.isEmpty() || named.p2pServer2.isEmpty() || !namesBothRelays(named)) {
        emit wrongDeviceId(_state.login());
        return;
    }

    _servers = named;
    _masterHasAnswered = true;
    if (std::exchange(_tryDirectlyRelay, false))
        requestRelay(*_state.peekbox(), _state.loopGetImage, false);
    else
        requestHolePunching(false);
    emit validDeviceId(_state.login());
}

void RemoteRoad::requestHolePunching(bool useAlternateServer)
{
    if (!_state.peekbox())
        return;
    _state.ignoreServerAnswer = false;
    _link.listen(SERVER_P2P_SERVER_PORT);
    _link.sendToServer(P2PIPCam_HPREQ(_state.deviceId()),
                       useAlternateServer ? _servers.p2pServer2 : _servers.p2pServer1, SERVER_P2P_SERVER_PORT);
    if (!useAlternateServer)
        _fallback.alternateCall([this] { requestHolePunching(true); });
}

void RemoteRoad::handle(const P2PIPCam_HPSUC &answer, bool isRepeat)
{
    if (!takeAnswer())
        return;
    if (answer.username.isEmpty()) {
        qCDebug(lcEngine) << "Our own public address is" << answer.ip_cam << answer.udp_port;
        return;
    }
    if (!_state.deviceId().contains(answer.username)) {
        qCDebug(lcEngine) << "The hole punched is for" << answer.username << "and not" << _state.deviceId();
        return;
    }

    _link.setCurrentCamAddress(answer.ip_cam, answer.udp_port);
    _link.setSourcePort(SERVER_P2P_SERVER_PORT);
    _link.sendToCurrentCam(P2PIPCam_HPPKT::query(_state.deviceId()));
    if (isRepeat)
        _fallback.alternateCall([this] { turnToRelay(); });
    else
        _fallback.alternateCall([this, answer] { handle(answer, true); });
}

void RemoteRoad::handle(const P2PIPCam_HPFAI &)
{
    if (takeAnswer())
        turnToRelay();
}

void RemoteRoad::handle(const P2PIPCam_HPPKT &packet)
{
    // Cameras send these in pairs.
    if (packet.responseUsername == _lastHPPKTUsername) {
        _lastHPPKTUsername.reset();
        return;
    }
    if (!_state.peekbox())
        return;
    _lastHPPKTUsername = packet.responseUsername;
    _fallback.alternateCall([this] { turnToRelay(); });
    emit holePunchingSuccess(connection());
    emit reached();
}

void RemoteRoad::turnToRelay()
{
    if (const PeekboxConfig *cam = _state.peekbox())
        requestRelay(PeekboxConfig(*cam), false, false);
}

void RemoteRoad::requestRelay(const PeekboxConfig &cam, bool loop, bool useAlternateServer)
{
    if (!namesBothRelays(_servers)) {
        _tryDirectlyRelay = true;
        connectToPeekbox(cam, loop, false);
        return;
    }

    _state.loopGetImage = loop;
    _state.answers.answerAgain();
    _state.ignoreServerAnswer = false;
    _link.listen(SERVER_RELAY_PORT);
    _link.setSourcePort(SERVER_RELAY_PORT);
    _link.sendToServer(P2PIPCam_RLREQ(cam.deviceId()),
                       useAlternateServer ? _servers.relayServer2 : _servers.relayServer1, SERVER_RELAY_PORT);
    if (useAlternateServer)
        _fallback.alternateCall([this] { emit relayFailed({.deviceID = _state.deviceId(), .servers = _servers}); });
    else
        _fallback.alternateCall([=, this] { requestRelay(cam, loop, true); });
}

void RemoteRoad::handle(const P2PIPCam_RLSTR &answer)
{
    if (!takeAnswer())
        return;
    _link.setCurrentCamAddress(answer.ip_cam, answer.udp_port);
    emit relaySuccess(connection());
    _link.sendToCurrentCam(P2PIPCam_RLACK::confirmation());
    emit reached();
}

bool RemoteRoad::takeAnswer()
{
    if (_state.ignoreServerAnswer || !_state.peekbox())
        return false;
    _fallback.avoidAlternateFunctionCall();
    return true;
}

IPCamRemoteConnectionEvent RemoteRoad::connection() const
{
    return {_state.deviceId(), _link.currentCamIP(), _link.currentCamUDPPort(), _servers};
}

} // namespace ipcam
