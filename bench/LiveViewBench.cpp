// What a picture costs in the live view, and how many it shows, beside a bare window that shows the same pictures.
#include "bench/support/BareClient.h"
#include "bench/support/CameraProcess.h"
#include "bench/support/Ratio.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/messages/CamAnswers.h"
#include "ipcam/views/CamFullScreenView.h"

#include "platform/Settings.h"
#include "ui/engine/Engine.h"
#include "ui/navigation/ViewNavigator.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSocketNotifier>

using namespace ipcam;
using bench::CameraProcess;

namespace {

constexpr int PICTURES_PER_TURN = 20;

/// A window of 640 by 480 that counts the new pictures which reach the screen.
class Viewer : public QObject
{
public:
    /// Fetches a turn's worth of pictures, and returns when the last is shown and none is under way.
    void watch()
    {
        const auto begun = std::chrono::steady_clock::now();
        missing = PICTURES_PER_TURN;
        begin();
        _turn.exec();
        _watched += std::chrono::steady_clock::now() - begun;
    }

    /// How many pictures a second have reached the screen since the last call.
    double takeRate() { return std::exchange(_shown, 0) / std::exchange(_watched, {}).count(); }

protected:
    void open(const QByteArray &content)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import Tamberu.Ui\nWindow { width: 640; height: 480; visible: true\n"
                          "readonly property Item shown: item\n"
                              + content + "}",
                          QUrl("qrc:/Viewer.qml"));
        _window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!_window)
            qFatal("%s", qPrintable(component.errorString()));
        shown = _window->property("shown").value<QObject *>();
        connect(_window.get(), &QQuickWindow::frameSwapped, this, [this] {
            if (!std::exchange(hasNewPicture, false))
                return;
            ++_shown;
            if (missing == 0)
                _turn.quit();
        });
    }

    virtual void begin() = 0;

    QQmlEngine engine;
    QObject *shown = nullptr;
    bool hasNewPicture = false;
    /// Of this turn, not yet received.
    int missing = 0;

private:
    std::unique_ptr<QQuickWindow> _window;
    QEventLoop _turn;
    int _shown = 0;
    std::chrono::duration<double> _watched{};
};

/// It trusts the network: the chunks are taken as they come, and nothing is checked or acknowledged.
class BareViewer : public Viewer
{
public:
    BareViewer()
    {
        engine.addImageProvider("camera", new Decoder(_jpeg));
        ui::prepareEngine(engine);
        open("Image { id: item; anchors.fill: parent; cache: false }");
        connect(&_notifier, &QSocketNotifier::activated, this, &BareViewer::receive);
    }

private:
    struct Decoder : QQuickImageProvider
    {
        explicit Decoder(const QByteArray &jpeg) : QQuickImageProvider(Image), jpeg(jpeg) { }
        QImage requestImage(const QString &, QSize *, const QSize &) override { return QImage::fromData(jpeg, "jpeg"); }
        const QByteArray &jpeg;
    };

    void begin() override { _client.requestPicture(); }

    // A picture's datagrams come in one burst, and are read in one.
    void receive()
    {
        if (_client.read()[1] != P2PIPCam_IMGINF::MSG_TYPE)
            return;
        _jpeg.resize(0);
        for (char type = 0; type != P2PIPCam_IMGEND::MSG_TYPE;) {
            const QByteArrayView datagram = _client.read();
            const qsizetype start = _jpeg.size();
            type = datagram[1];
            _jpeg.append(datagram.sliced(P2PIPCamStructuredMsg::HEADER_LEN));
            for (qsizetype i = start; type != P2PIPCam_IMGMID::MSG_TYPE && i < _jpeg.size(); ++i)
                _jpeg[i] = char(_jpeg[i] ^ _mask[(i - start) % _mask.size()]);
        }
        if (--missing > 0)
            _client.requestPicture();
        shown->setProperty("source", "image://camera/" + QString::number(++_count));
        if (shown->property("implicitWidth") != 640)
            qFatal("the bare window cannot decode its picture");
        hasNewPicture = true;
    }

    bench::BareClient _client;
    QSocketNotifier _notifier{_client.descriptor(), QSocketNotifier::Read};
    const QByteArray _mask = QByteArray::fromHex(platform::Settings::getInstance()->text("camera.mask").toLatin1());
    QByteArray _jpeg;
    int _count = 0;
};

/// The real screen, on the camera manager and the engine.
class LiveViewer : public Viewer
{
public:
    LiveViewer()
    {
        IPCamEngine::getInstance(RnSTableBinaryFile());
        const auto cam = std::make_shared<CamData>();
        cam->setName("Bench");
        cam->setConfig(PeekboxConfig(CameraProcess::MAC, CameraProcess::PASSWORD));
        _navigator.pushView(ui::viewOf<CamFullScreenView>(), QVariant::fromValue(cam));
        _navigator.validateNow();

        ui::prepareEngine(engine);
        open("ViewStage { id: item; anchors.fill: parent }");
        shown->setProperty("navigator", QVariant::fromValue(&_navigator));
        connect(_navigator.activeView()->findChild<LivePicture *>(), &LivePicture::imageChanged, this,
                [this] { hasNewPicture = true; });
        connect(CamManager::getInstance(), &CamManager::imageReceived, this, [this] {
            if (missing > 0 && --missing == 0)
                CamManager::getInstance()->setLoopGetImage(false);
        });
    }

private:
    void begin() override
    {
        // The first time, the screen connects by itself.
        if (std::exchange(_connected, true))
            CamManager::getInstance()->sendGetImageRequest(true);
    }

    ui::ViewNavigator _navigator;
    bool _connected = false;
};

/// The argument is the camera's interval in milliseconds: 66 is a real camera's pace, 16 that of a screen.
void liveView(benchmark::State &state)
{
    const CameraProcess camera{std::chrono::milliseconds(state.range())};
    LiveViewer live;
    // Long enough for the details to appear beside the name.
    live.watch();
    live.watch();
    BareViewer bare;
    bare.watch();

    live.takeRate();
    bare.takeRate();
    bench::compareCpu(
        state,
        {.floor = [&] { bare.watch(); }, .subject = [&] { live.watch(); }, .items = PICTURES_PER_TURN, .atMost = 1.5});
    const double shown = live.takeRate() / bare.takeRate();
    bench::report(state, "shown", shown, shown >= 0.9);
}

BENCHMARK(liveView)->Arg(66)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(liveView)->Arg(16)->Iterations(31)->Unit(benchmark::kMillisecond);

} // namespace
