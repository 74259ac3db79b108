#include "ipcam/views/CamFullScreenView.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "ipcam/snapshot/SnapshotFiles.h"
#include "ipcam/stream/JpgBuilder.h"
#include "ipcam/utils/DataTransferMeasure.h"
#include "ipcam/views/SnapshotView.h"
#include "ipcam/views/WrongPasswordView.h"
#include "nativeextensions/system/System.h"
#include "platform/LifeCycle.h"
#include "tile/TileManager.h"
#include "ui/navigation/ViewNavigator.h"

#include <QLoggingCategory>
#include <QWindow>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.CamFullScreenView")

using common::MobileConnectionManager;
using common::Utils;
using common::LocalizationUtils::getString;
using platform::LifeCycle;
using platform::Timer;
using tile::TileManager;

/// So many time-outs in a row only ask again; the next one connects anew.
constexpr int RECONNECT_EVERY = 5;

bool isConnected()
{
    return MobileConnectionManager::getInstance()->isConnected();
}

/// Tells whether that was a change.
bool setFullScreen(bool on)
{
    QWindow *window = Utils::stage();
    if (!Utils::isDesktop() || !window || window->windowStates().testFlag(Qt::WindowFullScreen) == on)
        return false;
    window->setWindowStates(window->windowStates().setFlag(Qt::WindowFullScreen, on));
    return true;
}

void setWatching(bool watching)
{
    LifeCycle::getInstance()->setFrameRate(watching ? TileManager::FRAMERATE_HIGH : TileManager::FRAMERATE_LOW);
    LifeCycle::getInstance()->setKeepAwake(watching);
    if (Utils::isDesktop())
        nativeextensions::System::setDisplayRequired(watching);
}

} // namespace

CamFullScreenView::CamFullScreenView() : _manager(CamManager::getInstance())
{
    needActiveNetwork = true;
    setSwipeEnabled(!Utils::isDesktop());

    connect(this, &View::closeClicked, this, &View::pop);
    connect(this, &View::swiped, this, &CamFullScreenView::onSwipe);
    connect(_relayPrompt, &DisconnectRelayed::isOpenChanged, this, [this] { setEnabled(!_relayPrompt->isOpen()); });

    connect(&_clickTimer, &Timer::completed, this, &CamFullScreenView::goBack);
    connect(&_connectDelay, &Timer::completed, this, &CamFullScreenView::connectToDevice);
    connect(&_busyDelay, &Timer::completed, this,
            [this] { common::assign(this, _busyShown, true, &CamFullScreenView::waitChanged); });
    connect(&_connectingDelay, &Timer::completed, this,
            [this] { common::assign(this, _connectingShown, true, &CamFullScreenView::waitChanged); });
    connect(&_stallDelay, &Timer::completed, this, [this] { setStalled(true); });
    connect(&_imageTimeOut, &Timer::tick, this, &CamFullScreenView::onImageTimeOut);
    connect(&_imageTimeOut, &Timer::completed, this, [this] {
        if (isConnected())
            setState(State::Timeout);
    });
}

void CamFullScreenView::onAddedToStage()
{
    BaseView::onAddedToStage();
    _device = dataAs<CamPtr>();
    if (!_device)
        throw std::logic_error("Provide a CamData object as data to enter this view!");

    // Back from the photo library or from sharing.
    Utils::setAvoidAppExitOnDeactivate(false);
    _manager->dataTransferMessure()->reset();
    _brokenFramesBefore = _manager->jpgBuilder()->brokenFrames();
    _manager->stopRefresh();
    _manager->setCurrentCam(_device);
    listenToCamera();
    listenToDevice();
    setWatching(true);
    beginConnecting();
}

void CamFullScreenView::listenToCamera()
{
    listen(_manager, &CamManager::imageReceived, &CamFullScreenView::onImage);
    listen(_manager, &CamManager::wrongPassword, &CamFullScreenView::onWrongPassword);
    listen(_manager, &CamManager::disconnectRelayedEvent, &CamFullScreenView::onRelayCommand);
    // The turn to the relay switches the loop off. With it on, the login that follows asks for the first picture.
    for (const auto opened : {&CamManager::holePunchingSuccess, &CamManager::relaySuccess})
        listen(_manager, opened, [this] { _manager->setLoopGetImage(true); });
    listen(_manager, &CamManager::relayFailed, [this] { setState(State::Offline); });

    listen(_manager, &CamManager::complete, [this] { emit snapshotSaved(SnapshotFiles::savedWhere()); });
    listen(_manager, &CamManager::error,
           [](const QString &message) { TileManager::getInstance()->handleError("CamFullScreen", message); });

    listen(_manager->connectionStatus(), &CamConnectionStatus::textChanged, &CamFullScreenView::detailsChanged);
    // Read between two refreshes, the meter gives only the bytes since the last one over a whole period.
    const DataTransferMeasure *meter = _manager->dataTransferMessure();
    _bitrate = meter->bitrate();
    listen(meter, &DataTransferMeasure::bitrateChanged, [this, meter] {
        _bitrate = meter->bitrate();
        emit detailsChanged();
    });
    listen(_device.get(), &CamData::fpsChanged, &CamFullScreenView::detailsChanged);
}

void CamFullScreenView::listenToDevice()
{
    const auto *monitor = MobileConnectionManager::getInstance();
    listen(monitor, &MobileConnectionManager::connectionTypeChanged, [this](common::ConnectionType before) {
        // The time-outs may have run out unheard meanwhile.
        if (before == MobileConnectionManager::OFF)
            reconnect();
    });

    const LifeCycle *lifeCycle = LifeCycle::getInstance();
    if (Utils::isDesktop()) {
        // So they do behind a minimised window, whose last picture would then pass for a live one.
        listen(lifeCycle, &LifeCycle::activated, [this] {
            if (_imageTimeOut.currentCount() > 0)
                reconnect();
        });
    } else {
        listen(lifeCycle, &LifeCycle::activated, [this] { setInForeground(true); });
        listen(lifeCycle, &LifeCycle::deactivated, [this] { setInForeground(false); });
    }
}

void CamFullScreenView::onRemovedFromStage()
{
    BaseView::onRemovedFromStage();
    for (Timer *timer :
         QList<Timer *>{&_imageTimeOut, &_clickTimer, &_connectDelay, &_busyDelay, &_connectingDelay, &_stallDelay})
        timer->stop();
    _relayPrompt->close();
    _manager->stopVideoImage();
    setWatching(false);
    setFullScreen(false);
    if (_device)
        _device->setFps(0);
}

void CamFullScreenView::beginConnecting()
{
    setState(State::Online);
    _imageTimeOut.reset();
    for (Timer *delay : {&_connectDelay, &_busyDelay, &_connectingDelay})
        delay->restart();
}

void CamFullScreenView::reconnect()
{
    if (isConnected())
        beginConnecting();
}

void CamFullScreenView::connectToDevice()
{
    _picture->clear();
    if (!_inForeground)
        return;
    if (_device->isPeekbox()) {
        _manager->setLoopGetImage(true);
        _manager->findOneLANDevice(_device->deviceId(), _device->password());
    } else {
        _manager->connectToRemoteCam(_device->config(), true);
    }
    if (_imageTimeOut.currentCount() < _imageTimeOut.repeatCount()) {
        _imageTimeOut.stop();
        _imageTimeOut.start();
    }
}

void CamFullScreenView::setState(State state)
{
    common::assign(this, _state, state, &CamFullScreenView::stateChanged);
}

void CamFullScreenView::onImage(const IPCamImageReceivedEvent &event)
{
    const bool ours = _device->isPeekbox() ? _inForeground && event.deviceId == _device->deviceId()
                                           : event.deviceId == IPCamImageReceivedEvent::STREAM;
    if (!ours)
        return;
    setState(State::Online);
    common::assign(this, _connectingShown, false, &CamFullScreenView::waitChanged);
    _imageTimeOut.restart();
    _wrongPasswords = 0;
    _picture->setSource(event.data);
    setStalled(false);
    _stallDelay.restart();
    if (const auto fps = _frameRate.count(platform::Clock::current().elapsed()))
        _device->setFps(*fps);
}

void CamFullScreenView::setStalled(bool stalled)
{
    common::assign(this, _stalled, stalled, &CamFullScreenView::detailsChanged);
}

void CamFullScreenView::onImageTimeOut()
{
    if (!isConnected())
        return;
    const int count = _imageTimeOut.currentCount();
    qCInfo(lc) << "handle timeout";
    qCDebug(lc).nospace() << "Image Time out, connection try #" << count;
    if (count % RECONNECT_EVERY == 0)
        connectToDevice();
    else if (_device->isPeekbox())
        _manager->sendGetImageRequest(true);
}

void CamFullScreenView::onWrongPassword(const IPCamDataVerifyEvent &event)
{
    if (event.deviceID == _device->deviceId() && ++_wrongPasswords > WrongPasswordView::TOLERATED_REFUSALS)
        pushView(ui::viewOf<WrongPasswordView>(), data());
}

void CamFullScreenView::onRelayCommand(CamManager::RelayCommand command)
{
    if (command == CamManager::RelayCommand::GoBack)
        return goBack();
    // The timer of a relayed connection outlives it, and may run out while a camera on another road is watched.
    const bool relayed = _manager->connectionStatus()->status() == CamConnectionStatus::Status::Relay;
    if (relayed && isActive() && !_relayPrompt->isOpen())
        _relayPrompt->open();
}

void CamFullScreenView::setInForeground(bool foreground)
{
    _inForeground = foreground;
    if (foreground)
        Utils::setAvoidAppExitOnDeactivate(false);
    LifeCycle::getInstance()->setKeepAwake(foreground);
    _imageTimeOut.reset();
    foreground ? connectToDevice() : _manager->stopVideoImage();
}

QString CamFullScreenView::details() const
{
    const CamConnectionStatus *connection = _manager->connectionStatus();
    const DataTransferMeasure *meter = _manager->dataTransferMessure();
    const auto unbreakable = [](QString figure) { return figure.replace(u' ', QChar::Nbsp); };

    QStringList parts;
    if (_device->isPeekbox() && connection->status() > CamConnectionStatus::Status::Connecting)
        parts << connection->text();
    if (_device->fps() > 0 && !_stalled) {
        parts << getString("views.cam.CamFullScreenView.fps", {QString::number(_device->fps())})
              << unbreakable(_bitrate) << unbreakable(meter->volume());
    }
    if (const uint broken = _manager->jpgBuilder()->brokenFrames() - _brokenFramesBefore; broken > 0)
        parts << getString("views.cam.CamFullScreenView.brokenFrames", {QString::number(broken)});
    return parts.join(" · ");
}

void CamFullScreenView::takeSnapshot()
{
    if (_picture->isShown())
        _manager->saveSnapshot(SnapshotView::Data{_device, _picture->jpeg(), _picture->image().size()}.snapshot());
}

void CamFullScreenView::share()
{
    if (_picture->isShown()) {
        pushView(ui::viewOf<SnapshotView>(),
                 QVariant::fromValue(SnapshotView::Data{_device, _picture->jpeg(), _picture->image().size()}));
    }
}

void CamFullScreenView::goBack()
{
    if (!isActive())
        return;
    _manager->disconnect();
    pop();
}

void CamFullScreenView::tapped()
{
    if (!Utils::isDesktop())
        return goBack();
    if (!_clickTimer.running())
        return _clickTimer.restart();
    _clickTimer.stop();
    qCDebug(lc) << "on double click!";
    setFullScreen(true);
}

void CamFullScreenView::escapePressed()
{
    if (!setFullScreen(false))
        goBack();
}

void CamFullScreenView::onSwipe(int offset)
{
    const bool forwards = offset < 0;
    if (!isActive() || (forwards ? _manager->isLastCam(*_device) : _manager->isFirstCam(*_device)))
        return;
    const CamPtr other = forwards ? _manager->getNextCam(*_device) : _manager->getPreviousCam(*_device);
    if (!other)
        return;
    navigator()->popView();
    navigator()->pushView(ui::viewOf<CamFullScreenView>(), QVariant::fromValue(other), {},
                          forwards ? ui::Transition::SlideLeft : ui::Transition::SlideRight);
}

} // namespace ipcam
