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

/// The argument is the camera's wait after each datagram in microseconds: none as over loopback, where a picture
/// comes at once, or some as over a wireless link or the internet, where its datagrams come spread out.
void cameraEngine(benchmark::State &state)
{
    const CameraProcess camera({}, std::chrono::microseconds(state.range()));
    IPCamEngine::getInstance(RnSTableBinaryFile())
        ->setCurrentCam(PeekboxConfig(CameraProcess::MAC, CameraProcess::PASSWORD));
    fetchWithEngine(1);
    bench::BareClient bare;
    const int pictures = state.range() == 0 ? PICTURES_PER_TURN : PICTURES_PER_TURN / 5;
    bench::compareCpu(state, {.floor = [&] { fetchBare(bare, pictures); },
                              .subject = [&] { fetchWithEngine(pictures); },
                              .items = pictures,
                              .atMost = 1.5});
}

BENCHMARK(cameraEngine)->ArgName("spacing")->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);
// A picture then takes some 7 ms, so fewer turns.
BENCHMARK(cameraEngine)->ArgName("spacing")->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
