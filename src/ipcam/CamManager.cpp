#include "ipcam/CamManager.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "ipcam/IPCamEngine.h"
#include "ipcam/engine/LANDeviceList.h"
#include "ipcam/snapshot/SnapshotFiles.h"
#include "nativeextensions/udp/UDPEvents.h"
#include "platform/MailComposer.h"

#include <QLoggingCategory>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.CamManager")

using namespace std::chrono_literals;
using common::MobileConnectionManager;
using common::LocalizationUtils::getString;
using ConnectionType = CamData::ConnectionType;

constexpr auto CAMERA_RESTART = 12s;

} // namespace

CamManager::CamManager() : _ipce(IPCamEngine::getInstance())
{
    followEngine();
    connect(this, &CamList::loaded, this, &CamManager::findLANDevices);
    connect(this, &CamList::newCamAdded, this, [this](const CamPtr &cam) { _addedCam = cam; });
    connect(this, &CamList::cleared, this, [this] {
        // Nothing that was planned for the cameras of an account may outlive it.
        ++_connections;
        disconnect();
    });
    connect(&_relayTimer, &platform::Timer::completed, this, [this] {
        qCDebug(lc) << "CamManager: onRelayTimerEvent";
        emit disconnectRelayedEvent(RelayCommand::ShowDialog);
    });

    connect(platform::MailComposer::getInstance(), &platform::MailComposer::failed, this,
            [this] { emit shareFailed(getString("views.cam.Snapshot.error.noMailProgram")); });

    const auto *monitor = MobileConnectionManager::getInstance();
    _lastConnectionStatus = monitor->isConnected();
    connect(monitor, &MobileConnectionManager::isConnectedChanged, this, &CamManager::followConnectivity);
    refresh();
}

void CamManager::followEngine()
{
    connect(_ipce, &IPCamEngine::validDeviceId, this, &CamManager::validDeviceId);
    connect(_ipce, &IPCamEngine::wrongDeviceId, this, &CamManager::wrongDeviceId);
    connect(_ipce, &IPCamEngine::validPassword, this, &CamManager::validPassword);
    connect(_ipce, &IPCamEngine::wrongPassword, this, &CamManager::wrongPassword);
    connect(_ipce, &IPCamEngine::imageReceived, this, &CamManager::imageReceived);
    connect(_ipce, &IPCamEngine::parametersApplied, this, &CamManager::parametersApplied);
    connect(_ipce, &IPCamEngine::devicesFound, this, &CamManager::handlerDeviceFound);
    connect(_ipce->lanDeviceDispatcher(), &LANDeviceList::lanDeviceListEvent, this, &CamManager::onLanDeviceEvent);

    const auto followRoad = [this](auto heard, ConnectionType type, auto passedOn) {
        connect(_ipce, heard, this, [=, this](const IPCamRemoteConnectionEvent &event) {
            handlerRemoteConnectionEvent(event, type);
            emit(this->*passedOn)(event);
        });
    };
    followRoad(&IPCamEngine::holePunchingSuccess, ConnectionType::P2p, &CamManager::holePunchingSuccess);
    followRoad(&IPCamEngine::relaySuccess, ConnectionType::Relay, &CamManager::relaySuccess);
    followRoad(&IPCamEngine::relayFailed, ConnectionType::Off, &CamManager::relayFailed);

    connect(_ipce, &IPCamEngine::devParamReceived, this, &CamManager::handlerDevParamReceived);
    connect(_ipce, &IPCamEngine::udpError, this, [](const nativeextensions::UDPErrorEvent &event) {
        qCCritical(lc).noquote() << "Error:" << event.code << event.message;
    });
}

void CamManager::followConnectivity()
{
    const bool connected = MobileConnectionManager::getInstance()->isConnected();
    if (std::exchange(_lastConnectionStatus, connected) == connected)
        return;
    stopRefresh();
    if (connected)
        refresh();
}

DataTransferMeasure *CamManager::dataTransferMessure() const
{
    return _ipce->dataTransferMessure();
}

JpgBuilder *CamManager::jpgBuilder() const
{
    return _ipce->jpgBuilder();
}

void CamManager::findLANDevices()
{
    if (MobileConnectionManager::getInstance()->isWifiActive())
        _ipce->findLANDevices();
    else
        handlerDeviceFound({});
}

bool CamManager::findingLANDevices() const
{
    return _ipce->findingLANDevices();
}

void CamManager::findOneLANDevice(const QString &id, const QString &password)
{
    ++_connections;
    _connectionStatus.connecting();
    const PeekboxConfig config(id, password);
    _deviceToFindInLAN = config;
    if (!_ipce->connectToLocalCam(config))
        findLANDevices();
}

void CamManager::handlerDeviceFound(const IPCamDevicesFoundEvent &event)
{
    const auto &answer = event.data;
    if (const CamPtr cam = answer ? findDevice(answer->device_id) : nullptr) {
        cam->setConnectionType(ConnectionType::Lan);
        cam->setIp(answer->ip_cam);
        cam->setPort(answer->udp_port);
    }

    if (const auto wanted = _deviceToFindInLAN; wanted && !wanted->deviceId().isEmpty()) {
        if (!answer) {
            _deviceToFindInLAN.reset();
            connectToRemoteCam(*wanted, true);
        } else if (answer->device_id == wanted->deviceId()) {
            _connectionStatus.lanConnected(answer->ip_cam);
            _ipce->startVideoImage(answer->ip_cam, answer->udp_port, wanted->password, loopGetImage());
        }
    }
    emit devicesFound(event);
}

void CamManager::onLanDeviceEvent(const QString &deviceId)
{
    if (isDeviceIDInList(deviceId))
        return doneLanDevice(deviceId);
    qCDebug(lc).noquote() << "found new cam device in lan:" << deviceId;
    emit lanDeviceListEvent(deviceId);
}

std::optional<QString> CamManager::nextNewLanDevice()
{
    auto next = _ipce->getNextNewLANCamDevice();
    for (; next && isDeviceIDInList(*next); next = _ipce->getNextNewLANCamDevice())
        doneLanDevice(*next);
    return next;
}

void CamManager::doneLanDevice(const QString &deviceId)
{
    _ipce->doneLanDevice(deviceId);
}

void CamManager::doneAllLanDevices()
{
    _ipce->doneAllLanDevices();
}

void CamManager::handlerRemoteConnectionEvent(const IPCamRemoteConnectionEvent &event, ConnectionType type)
{
    const CamPtr cam = findDevice(event.deviceID);
    if (!cam)
        return;
    cam->setServers(event.servers);
    cam->setIp(event.remoteAddress);
    cam->setPort(event.remotePort);
    if (type == ConnectionType::Off)
        cam->setUnreachable();
    else
        cam->setConnectionType(type);

    _relayTimer.reset();
    if (type == ConnectionType::P2p) {
        _connectionStatus.p2pConnected(event.remoteAddress);
    } else if (type == ConnectionType::Relay) {
        _connectionStatus.relayConnected(event.remoteAddress);
        _relayTimer.start();
    }
}

void CamManager::handlerDevParamReceived(const IPCamDevParamReceivedEvent &event)
{
    if (const CamPtr cam = findDevice(event.deviceID))
        cam->setParameters(event.devParameters);
}

void CamManager::setCurrentCam(const CamPtr &cam)
{
    if (!cam)
        return;
    ++_connections;
    _currentCam = cam;
    _ipce->setCurrentCam(cam->config());
    _ipce->setServers(cam->servers());
    _ipce->setCurrentCamAddress(cam->ip(), cam->port());
}

void CamManager::connectToRemoteCam(const CamConfig &config, bool loop)
{
    ++_connections;
    _ipce->connectToRemoteCam(config, loop);
}

void CamManager::sendGetImageRequest(bool loop)
{
    _ipce->sendGetImageRequest(loop);
}

bool CamManager::loopGetImage() const
{
    return _ipce->loopGetImage();
}

void CamManager::setLoopGetImage(bool loop)
{
    if (loop == loopGetImage())
        return;
    _ipce->setLoopGetImage(loop);
    emit loopGetImageChanged();
}

void CamManager::getDevParameters()
{
    _ipce->getDevParameters();
}

void CamManager::setDevParameters(const DevParameters &parameters)
{
    if (!_currentCam)
        return;
    planToReachAgain();
    _ipce->setDevParameters(parameters);
}

void CamManager::resetToFactoryDefaults()
{
    if (!_currentCam)
        return;
    planToReachAgain();
    // The camera does not confirm a reset, so a second copy stands in for a lost one.
    _ipce->resetDevice();
    _ipce->resetDevice();
}

/// Without pictures: whoever wants to watch begins a connection, and that drops the plan.
void CamManager::planToReachAgain()
{
    const ConnectionType road = _currentCam->connectionType();
    if (road == ConnectionType::Lan)
        whenLeftAlone(CAMERA_RESTART, [this] { findLANDevices(); });
    else if (road != ConnectionType::Off)
        whenLeftAlone(CAMERA_RESTART, [this] { connectToRemoteCam(_currentCam->config()); });
}

void CamManager::whenLeftAlone(std::chrono::milliseconds delay, std::function<void()> action)
{
    platform::Timer::singleShot(delay, this, [this, action = std::move(action), connections = _connections] {
        if (_connections == connections)
            action();
    });
}

void CamManager::stopVideoImage()
{
    _deviceToFindInLAN.reset();
    _ipce->stopVideoImage();
    _connectionStatus.disconnect();
}

void CamManager::stopRefresh()
{
    _deviceToFindInLAN.reset();
    _ipce->closeConnection();
}

void CamManager::disconnect()
{
    stopRefresh();
    _connectionStatus.disconnect();
}

bool CamManager::announceNext()
{
    while (!_withDefaultPassword.isEmpty()) {
        if (sendDefaultCamPasswordDetectedEvent(*_withDefaultPassword.takeFirst()))
            return true;
    }
    const auto waiting = nextNewLanDevice();
    if (waiting)
        emit lanDeviceListEvent(*waiting);
    return waiting.has_value();
}

bool CamManager::sendDefaultCamPasswordDetectedEvent(const CamData &cam)
{
    const CamPtr listed = findDevice(cam.deviceId());
    if (listed)
        emit defaultCamPasswordDetectedEvent(listed);
    return listed != nullptr;
}

void CamManager::saveSnapshot(const Snapshot &snapshot)
{
    common::Utils::setAvoidAppExitOnDeactivate(true);
    if (!SnapshotFiles::supportsAddBitmapData())
        emit error(getString("views.cam.Snapshot.error.snapshotNotSupported"));
    else if (!SnapshotFiles::save(snapshot))
        emit error(getString("views.cam.Snapshot.error.snapshotNotEnoughSpace"));
    else
        emit complete();
}

void CamManager::shareSnapshot(const Snapshot &snapshot)
{
    common::Utils::setAvoidAppExitOnDeactivate(true);
    if (!SnapshotFiles::share(snapshot, _sharedFile))
        emit shareFailed(getString("views.cam.Snapshot.error.shareFailed"));
}

} // namespace ipcam
