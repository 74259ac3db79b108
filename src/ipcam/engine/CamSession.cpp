/*
 * Carries on the dialogue with the current camera: it answers login challenges, asks for pictures
 * and reads or writes the parameter block. Before the login is accepted, a request leads to a
 * challenge, the decoded answer to a verdict, and acceptance to the picture request, if the loop
 * is on, and the parameter request. After that each finished frame is acknowledged and, in the
 * loop, asks for the next. The flags in the shared EngineState decide which answers count and
 * whether the loop goes on.
 */
#include "ipcam/engine/CamSession.h"

#include "platform/Settings.h"

namespace ipcam {
namespace {

/// Nothing repeats a write that got lost, so it goes out several times.
constexpr int WRITE_COPIES = 3;

char fillByte()
{
    // The setting is read as hexadecimal, so "1f" gives 31. Text that is no such number gives 0.
    return char(platform::Settings::getInstance()->text("camera.fillByte").toUInt(nullptr, 16));
}

} // namespace

CamSession::CamSession(EngineState &state, CamLink &link, FallbackCall &fallback, JpgBuilder &builder)
    : _state(state), _link(link), _fallback(fallback), _builder(builder), _cipher(fillByte())
{
    connect(&_retryTimer, &platform::Timer::tick, this, [this] { _link.sendToCurrentCam(P2PIPCam_GET_IMAGE()); });
}

void CamSession::requestAuthorize(const QString &password)
{
    if (PeekboxConfig *cam = _state.peekbox()) {
        cam->password = password;
        _link.sendToCurrentCam(P2PIPCam_GET_2D05());
    }
}

void CamSession::handle(const P2PIPCam_AESSTR &challenge, const CamPeer &from)
{
    if (_state.answers.holdsUp(from))
        return;
    // A device id exists only for a camera with a peekbox configuration, so this check also guards
    // the dereference of peekbox() below.
    if (_state.deviceId().isEmpty()) {
        qCDebug(lcEngine) << "No current camera whose password could answer the challenge.";
        return;
    }
    const std::optional<QByteArray> decoded = _table.RnS_Decrypt(challenge.body());
    const QByteArray answer = decoded ? _cipher.loginAnswer(*decoded, _state.peekbox()->password) : QByteArray();
    // An undecodable challenge ends here as an empty answer too. Nothing has been recorded as
    // sent, so the next challenge on this road is tried afresh.
    if (answer.isEmpty()) {
        qCCritical(lcEngine) << "catch error: the login challenge cannot be decoded";
        return;
    }
    _state.answers.sent(from);
    _link.answer(P2PIPCam_AESREQ(answer), from);
}

void CamSession::handle(const P2PIPCam_AESOK &)
{
    _state.answers.accepted();
    _fallback.avoidAlternateFunctionCall();
    if (!_state.peekbox())
        return;
    const IPCamDataVerifyEvent login = _state.login();
    emit validDeviceId(login);
    emit validPassword(login);
    // Without a password argument the stored one stays, and the address is the one that is already
    // current.
    if (_state.loopGetImage)
        startVideoImage(_link.currentCamIP(), _link.currentCamUDPPort(), std::nullopt, true);
    getDevParameters();
}

void CamSession::handle(const P2PIPCam_AESERR &, const CamPeer &from)
{
    // This call also removes the road's answer from the list, so it may be made only once for each
    // refusal. A repeated refusal finds no answer waiting and is not reported again.
    if (!_state.answers.isRefusedBy(from)) {
        qCDebug(lcEngine) << "The refusal does not count: another road was answered later, or the login is accepted.";
        return;
    }
    if (_state.peekbox())
        emit wrongPassword(_state.login());
}

void CamSession::startVideoImage(const QString &ip, quint16 port, const std::optional<QString> &password, bool loop)
{
    _state.ignoreServerAnswer = false;
    _state.answers.answerAgain();
    // An empty configuration stands in when the current camera has none, so that the password
    // below has a place to go.
    if (!_state.peekbox())
        _state.setCurrentCam(PeekboxConfig());
    if (password)
        _state.peekbox()->password = *password;
    // This has to come before the request, which goes to whatever address the link holds and is
    // dropped if there is none.
    _link.setCurrentCamAddress(ip, port);
    sendGetImageRequest(loop);
}

void CamSession::sendGetImageRequest(bool loop)
{
    _retryTimer.start();
    _state.loopGetImage = loop;
    _link.sendToCurrentCam(P2PIPCam_GET_IMAGE());
}

void CamSession::handle(const P2PIPCam_IMGINF &information)
{
    _retryTimer.stop();
    _fallback.avoidAlternateFunctionCall();
    // Picture information under a name other than the current device id does not reach the
    // builder, but it has already stopped the retries and the pending fallback.
    if (_state.deviceId().isEmpty() || information.cam_username != _state.deviceId())
        return;
    _state.ignoreServerAnswer = true;
    _builder.processPacket(information);
}

void CamSession::handle(const P2PIPCam_IMGSTR &chunk)
{
    _fallback.avoidAlternateFunctionCall();
    _builder.processPacket(chunk);
}

void CamSession::handle(const P2PIPCam_ACK &question)
{
    if (const auto acknowledgement = _builder.processPacket(question))
        finishFrame(*acknowledgement);
}

void CamSession::finishFrame(const P2PIPCam_WEBDAT &acknowledgement)
{
    // The acknowledgement of the finished frame leaves before the request for the next one.
    _link.sendToCurrentCam(acknowledgement);
    if (_state.loopGetImage)
        sendGetImageRequest(true);
}

void CamSession::handle(const P2PIPCam_RLACK &)
{
    // The picture loop goes first; the parameter request is repeated only while no loop is on.
    if (_state.loopGetImage)
        sendGetImageRequest(true);
    else if (_loopGetParameters)
        getDevParameters();
}

void CamSession::getDevParameters()
{
    // Stays set until a message with parameters arrives, so that a P2PIPCam_RLACK before then can
    // repeat the request.
    _loopGetParameters = true;
    _state.ignoreServerAnswer = false;
    _link.listen(_link.currentCamUDPPort());
    _link.sendToCurrentCam(P2PIPCam_GET_2A());
}

void CamSession::handle(const P2PIPCam_PARAM &message)
{
    if (!message.devParameters)
        return;
    _loopGetParameters = false;
    emit devParamReceived({message.devParameters, message.devParameters->device_id()});
}

void CamSession::setDevParameters(const DevParameters &parameters)
{
    const P2PIPCam_SET_DEV_PARAM write(parameters);
    for (int copy = 0; copy < WRITE_COPIES; ++copy)
        _link.sendToCurrentCam(write);
}

void CamSession::resetDevice()
{
    _link.sendToCurrentCam(P2PIPCam_SEND_CMMD(P2PIPCam_SEND_CMMD::CMMD_RESET));
}

} // namespace ipcam
