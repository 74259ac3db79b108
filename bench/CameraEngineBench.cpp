// The CPU time from a camera's datagrams to imageReceived(), beside that of only requesting and reading them.
#include "bench/support/BareClient.h"
#include "bench/support/CameraProcess.h"
#include "bench/support/Ratio.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/messages/CamAnswers.h"

#include <QEventLoop>

using namespace ipcam;
using bench::CameraProcess;

namespace {

constexpr int PICTURES_PER_TURN = 100;

/// One blocking system call for each datagram; no event loop, no acknowledgement, no picture.
void fetchBare(bench::BareClient &client, int pictures)
{
    for (; pictures > 0; --pictures) {
        client.requestPicture();
        while (client.read()[1] != P2PIPCam_IMGEND::MSG_TYPE) {
        }
    }
}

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
    bench::BareClient bare;
    bench::compareCpu(state, {.floor = [&] { fetchBare(bare, PICTURES_PER_TURN); },
                              .subject = [] { fetchWithEngine(PICTURES_PER_TURN); },
                              .items = PICTURES_PER_TURN,
                              .atMost = 1.5});
}

BENCHMARK(cameraEngine)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
