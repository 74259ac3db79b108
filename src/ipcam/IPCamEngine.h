// Talks to the cameras: finds them, reaches them by any road, logs in, and fetches their pictures and parameters.
#pragma once

#include "ipcam/config/CamConfig.h"
#include "ipcam/events/CamEvents.h"
#include "ipcam/utils/DeviceId.h"
#include "nativeextensions/udp/UDPEvents.h"
#include "platform/Singleton.h"

namespace zcloud {
class ZCloudModel;
}

namespace ipcam {

class DataTransferMeasure;
class JpgBuilder;
class LANDeviceList;
class P2PIPCamStructuredMsg;

/// It talks to one camera at a time, the current one. Every operation returns at once and reports by a signal; a peer
/// that stays silent is reported only by relayFailed(), so screens keep time-outs of their own.
class IPCamEngine : public QObject, public platform::Singleton<IPCamEngine>
{
    Q_OBJECT
    Q_PROPERTY(bool findingLANDevices READ findingLANDevices NOTIFY findingLANDevicesChanged)

public:
    ~IPCamEngine() override;

    using Singleton::getInstance;
    /// Also installs the table without which no login is answered: see RnSTableBinaryFile() in crypto/RnS_EnD.h.
    static IPCamEngine *getInstance(const QByteArray &table);

    /// The account whose credentials open the demo streams.
    void setCredentials(zcloud::ZCloudModel *account);

    DataTransferMeasure *dataTransferMessure() const;
    JpgBuilder *jpgBuilder() const;
    LANDeviceList *lanDeviceDispatcher() const;

    // The current camera

    /// Makes the camera current without sending anything, so that its challenges are answered with its password.
    void setCurrentCam(const CamConfig &config);
    QString currentCamIP() const;
    quint16 currentCamUDPPort() const;
    /// Also listens on that port number.
    void setCurrentCamAddress(const QString &ip, quint16 port);
    /// For the commands that have no operation here. Without an address nothing is sent.
    void sendToCurrentCam(const P2PIPCamStructuredMsg &message);
    CamServers servers() const;
    /// They hold until a master server names others.
    void setServers(const CamServers &servers);

    // The local network

    void findLANDevices();
    bool findingLANDevices() const;
    /// Makes the camera current. When it has answered before, that answer is reported again at once and this is true.
    bool connectToLocalCam(const PeekboxConfig &config);
    void doneLanDevice(const QString &deviceId);
    void doneAllLanDevices();
    std::optional<QString> getNextNewLANCamDevice() const;

    // The roads through the servers

    /// Makes the camera current, and reaches it through the servers or opens its stream.
    void connectToRemoteCam(const CamConfig &config, bool loop = false, bool useAlternateServer = false);
    /// The servers know the camera and are still trying to reach it. The end of a LAN search would end that.
    bool isOnRemoteRoad() const;
    void requestHolePunching(bool useAlternateServer = false);
    void requestRelay(const PeekboxConfig &config, bool loop = false, bool useAlternateServer = false);

    // Login, pictures and parameters

    void requestAuthorize(const QString &password);
    /// Makes the address current and asks for a picture.
    void startVideoImage(const QString &ip, quint16 port, const std::optional<QString> &password = {},
                         bool loop = true);
    void sendGetImageRequest(bool loop = false);
    /// Whether each picture is followed by a request for the next.
    bool loopGetImage() const;
    void setLoopGetImage(bool loop);
    void getDevParameters();
    /// Stops the pictures first.
    void setDevParameters(const DevParameters &parameters);
    void resetDevice();

    /// Ends the pictures and whatever road is under way. The camera stays current.
    void stopVideoImage();
    /// Also closes the port that was opened last.
    void closeConnection();

signals:
    /// Each answer on the local network, and without one the end of a search that no pictures have overtaken.
    void devicesFound(const ipcam::IPCamDevicesFoundEvent &event);
    void findingLANDevicesChanged();

    void validDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void wrongDeviceId(const ipcam::IPCamDataVerifyEvent &event);
    void validPassword(const ipcam::IPCamDataVerifyEvent &event);
    void wrongPassword(const ipcam::IPCamDataVerifyEvent &event);

    void holePunchingSuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relaySuccess(const ipcam::IPCamRemoteConnectionEvent &event);
    void relayFailed(const ipcam::IPCamRemoteConnectionEvent &event);

    void imageReceived(const ipcam::IPCamImageReceivedEvent &event);
    void devParamReceived(const ipcam::IPCamDevParamReceivedEvent &event);
    /// Once for each of the three copies of a write that the camera confirms.
    void parametersApplied();

    void udpError(const nativeextensions::UDPErrorEvent &event);

private:
    friend Singleton;
    /// Throws on a system without UDP.
    IPCamEngine();

    void handlerImageCreated(const IPCamImageReceivedEvent &event);
    void onUdpError(const nativeextensions::UDPErrorEvent &error);

    struct Parts;
    const std::unique_ptr<Parts> _parts;
};

} // namespace ipcam
