// The CPU time from a camera's datagrams to imageReceived(), beside that of only requesting and reading them.
#include "bench/support/CameraProcess.h"
#include "bench/support/Ratio.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/crypto/AES_EnDe.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/messages/CamAnswers.h"
#include "ipcam/messages/CamRequests.h"

#include "platform/Settings.h"

#include <QEventLoop>

#include <arpa/inet.h>
#include <unistd.h>

using namespace ipcam;
using bench::CameraProcess;

namespace {

constexpr int PICTURES_PER_TURN = 100;

/// One blocking system call for each datagram; no event loop, no acknowledgement, no picture.
class BareLoop
{
public:
    BareLoop()
    {
        const sockaddr_in camera{AF_INET, htons(CameraProcess::PORT), {inet_addr(CameraProcess::ADDRESS)}};
        const timeval patience{.tv_sec = 10};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (connect(_socket, reinterpret_cast<const sockaddr *>(&camera), sizeof camera) != 0)
            qFatal("no way to the camera");

        RnS_EnD table;
        table.loadRnSTable(RnSTableBinaryFile());
        const AES_EnDe cipher(char(platform::Settings::getInstance()->text("camera.fillByte").toUInt(nullptr, 16)));
        write(P2PIPCam_GET_2D05());
        const auto secret = table.RnS_Decrypt(read().sliced(P2PIPCamStructuredMsg::HEADER_LEN));
        write(P2PIPCam_AESREQ(cipher.loginAnswer(secret.value(), CameraProcess::PASSWORD)));
        read();
    }

    ~BareLoop() { close(_socket); }

    void fetch(int pictures)
    {
        for (; pictures > 0; --pictures) {
            write(_request);
            while (read()[1] != P2PIPCam_IMGEND::MSG_TYPE) {
            }
        }
    }

private:
    void write(const P2PIPCamStructuredMsg &message) const
    {
        send(_socket, message.command().data(), message.command().size(), 0);
    }

    QByteArrayView read()
    {
        const ssize_t size = recv(_socket, _buffer, sizeof _buffer, 0);
        if (size < P2PIPCamStructuredMsg::HEADER_LEN)
            qFatal("the camera does not answer");
        return {_buffer, size};
    }

    const int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    const P2PIPCam_GET_IMAGE _request;
    char _buffer[2048];
};

void fetchWithEngine(int pictures)
{
    IPCamEngine *engine = IPCamEngine::getInstance();
    QEventLoop loop;
    QObject::connect(engine, &IPCamEngine::imageReceived, &loop, [&] {
        if (--pictures == 0) {
            engine->stopVideoImage();
            loop.quit();
        }
    });
    engine->startVideoImage(CameraProcess::ADDRESS, CameraProcess::PORT);
    loop.exec();
}

void cameraEngine(benchmark::State &state)
{
    const CameraProcess camera;
    IPCamEngine::getInstance(RnSTableBinaryFile())
        ->setCurrentCam(PeekboxConfig(CameraProcess::MAC, CameraProcess::PASSWORD));
    fetchWithEngine(1);
    BareLoop bare;
    bench::compareCpu(state, {.floor = [&] { bare.fetch(PICTURES_PER_TURN); },
                              .subject = [] { fetchWithEngine(PICTURES_PER_TURN); },
                              .items = PICTURES_PER_TURN,
                              .atMost = 1.5});
}

BENCHMARK(cameraEngine)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
