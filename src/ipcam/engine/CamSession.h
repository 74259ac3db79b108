// The conversation with a camera whose address is known: the login, the picture loop and the parameter block.
#pragma once

#include "ipcam/crypto/AES_EnDe.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/engine/CamLink.h"
#include "ipcam/engine/EngineState.h"
#include "ipcam/engine/FallbackCall.h"
#include "ipcam/messages/ServerMessages.h"
#include "ipcam/stream/JpgBuilder.h"

namespace ipcam {

/// A camera answers any request of a stranger with a challenge, so the login needs no request of its own.
class CamSession : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds RETRY_DELAY{10000};
    /// Over the engine's whole life; from then on each request is repeated once.
    static constexpr int RETRY_COUNT = 3;

    CamSession(EngineState &state, CamLink &link, FallbackCall &fallback, JpgBuilder &builder);

    RnS_EnD &table() { return _table; }

    void requestAuthorize(const QString &password);
    void startVideoImage(const QString &ip, quint16 port, const std::optional<QString> &password, bool loop);
    void sendGetImageRequest(bool loop);
    void stopRetrying() { _retryTimer.stop(); }
    void getDevParameters();
    void setDevParameters(const DevParameters &parameters);
    void resetDevice();

    // A camera reached by two roads at once challenges and judges on each.
    void handle(const P2PIPCam_AESSTR &challenge, const CamPeer &from);
    void handle(const P2PIPCam_AESOK &);
    void handle(const P2PIPCam_AESERR &, const CamPeer &from);
    void handle(const P2PIPCam_IMGINF &information);
    void handle(const P2PIPCam_IMGSTR &chunk);
    void handle(const P2PIPCam_IMGMID &chunk) { _builder.processPacket(chunk); }
    void handle(const P2PIPCam_IMGEND &chunk) { finishFrame(_builder.processPacket(chunk)); }
    void handle(const P2PIPCam_ACK &question);
    void handle(const P2PIPCam_RLACK &);
    void handle(const P2PIPCam_PARAM &message);
    void handle(const P2PIPCam_SAVOK &) { emit parametersApplied(); }

signals:
    void validDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void validPassword(const ipcam::IPCamDataVerifyEvent &event);
    void wrongPassword(const ipcam::IPCamDataVerifyEvent &event);
    void devParamReceived(const ipcam::IPCamDevParamReceivedEvent &event);
    void parametersApplied();

private:
    void finishFrame(const P2PIPCam_WEBDAT &acknowledgement);

    EngineState &_state;
    CamLink &_link;
    FallbackCall &_fallback;
    JpgBuilder &_builder;

    RnS_EnD _table;
    AES_EnDe _cipher;
    common::SuspendTimer _retryTimer{RETRY_DELAY, RETRY_COUNT};
    bool _loopGetParameters = false;
};

} // namespace ipcam
