// The camera service of the screens: it joins the user's cameras to the engine, and picks the road to each.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "ipcam/CamList.h"
#include "ipcam/events/CamEvents.h"
#include "ipcam/model/CamConnectionStatus.h"
#include "ipcam/snapshot/Snapshot.h"
#include "platform/Singleton.h"

namespace ipcam {

class DataTransferMeasure;
class IPCamEngine;
class JpgBuilder;

class CamManager : public CamList, public platform::Singleton<CamManager>
{
    Q_OBJECT

public:
    /// How long a relayed connection lasts before the user is asked.
    static constexpr std::chrono::minutes RELAY_TIMEOUT{29};

    enum class RelayCommand { ShowDialog, GoBack };
    Q_ENUM(RelayCommand)

    CamConnectionStatus *connectionStatus() { return &_connectionStatus; }
    DataTransferMeasure *dataTransferMessure() const;
    JpgBuilder *jpgBuilder() const;

    // The local network

    /// Without Wi-Fi the search ends at once.
    void findLANDevices();
    bool findingLANDevices() const;
    /// Asks the camera for a picture where it answers on the LAN, and takes the remote road when none comes.
    void findOneLANDevice(const QString &id, const QString &password);
    /// The camera that has waited longest to be offered, among those that are not in the list.
    std::optional<QString> nextNewLanDevice();
    void doneLanDevice(const QString &deviceId);
    void doneAllLanDevices();

    // The current camera

    void setCurrentCam(const CamPtr &cam);
    void connectToRemoteCam(const CamConfig &config, bool loop = false);
    void sendGetImageRequest(bool loop = false);
    bool loopGetImage() const;
    void setLoopGetImage(bool loop);
    void getDevParameters();
    // The camera restarts after these two, and is looked for again when it has had time for that.
    void setDevParameters(const DevParameters &parameters);
    void resetToFactoryDefaults();

    // Each of these also gives up the camera that findOneLANDevice() is after.
    void stopVideoImage();
    /// Also closes the port.
    void stopRefresh();
    /// As stopRefresh(), and the status is forgotten.
    void disconnect();

    /// Runs the action later, unless a camera is connected to meanwhile: it would disturb that connection.
    void whenLeftAlone(std::chrono::milliseconds delay, std::function<void()> action);

    void restartRelayedTimer() { _relayTimer.restart(); }
    void disconnectFromRelayed() { emit disconnectRelayedEvent(RelayCommand::GoBack); }

    // What the carousel has missed while another screen covered it

    /// The camera that was added last, once.
    CamPtr takeAddedCam() { return std::exchange(_addedCam, {}).lock(); }
    /// The camera has been added with the password on its label.
    void noteDefaultPassword(const CamPtr &cam) { _withDefaultPassword.append(cam); }
    /// Raises the event for one camera that was noted, or else for one that waits on the LAN. False without any.
    bool announceNext();
    /// False, and no event, for a camera that is not in the list.
    bool sendDefaultCamPasswordDetectedEvent(const CamData &cam);

    // Snapshots

    /// Ends with complete() or error().
    void saveSnapshot(const Snapshot &snapshot);
    /// A failure, also one of the mail program later, is a shareFailed().
    void shareSnapshot(const Snapshot &snapshot);

signals:
    // The engine's, passed on after the records have been brought up to date.
    void devicesFound(const ipcam::IPCamDevicesFoundEvent &event);
    void validDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void wrongDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void validPassword(const ipcam::IPCamDataVerifyEvent &event);
    void wrongPassword(const ipcam::IPCamDataVerifyEvent &event);
    void holePunchingSuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relaySuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relayFailed(const ipcam::IPCamRemoteConnectionEvent &event);
    void imageReceived(const ipcam::IPCamImageReceivedEvent &event);
    void parametersApplied();

    /// A camera on the LAN that is not in the list.
    void lanDeviceListEvent(const QString &deviceId);
    void disconnectRelayedEvent(ipcam::CamManager::RelayCommand command);
    void defaultCamPasswordDetectedEvent(const ipcam::CamPtr &cam);

    /// By setLoopGetImage().
    void loopGetImageChanged();

    void complete();
    /// The message is for the user.
    void error(const QString &message);
    /// The message is for the user.
    void shareFailed(const QString &message);

private:
    friend Singleton;
    CamManager();

    void followEngine();
    void followConnectivity();
    void handlerDeviceFound(const IPCamDevicesFoundEvent &event);
    void onLanDeviceEvent(const QString &deviceId);
    void handlerRemoteConnectionEvent(const IPCamRemoteConnectionEvent &event, CamData::ConnectionType type);
    void handlerDevParamReceived(const IPCamDevParamReceivedEvent &event);
    void planToReachAgain();

    IPCamEngine *_ipce;
    CamPtr _currentCam;
    std::optional<PeekboxConfig> _deviceToFindInLAN;
    bool _lastConnectionStatus = false;
    /// How many connections have been begun.
    quint64 _connections = 0;
    common::SuspendTimer _relayTimer{RELAY_TIMEOUT, 1};
    CamConnectionStatus _connectionStatus;
    std::weak_ptr<CamData> _addedCam;
    CamRecords _withDefaultPassword;
    /// The file that the last share attached.
    QString _sharedFile;
};

} // namespace ipcam
