/*
 * Joins the parts that do the work and forwards each call to the one in charge. Datagrams go from
 * the UDP socket to the dispatcher, which was given the LAN search, the remote road and the
 * session to pass them on to; what these report leaves as the engine's own signals. The parts
 * share one state, one link and one fallback call, so a change made through one of them is seen by
 * the others. Pictures of a camera and of a demo stream meet in the same builder, and so only one
 * source may run at a time.
 */
#include "ipcam/IPCamEngine.h"

#include "ipcam/engine/DemoStream.h"
#include "ipcam/engine/Dispatcher.h"
#include "ipcam/utils/DataTransferMeasure.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/Settings.h"

#include <QtEndian>

using nativeextensions::UDP;

namespace ipcam {
namespace {

// The setting is read as a hexadecimal number and stored highest byte first, whatever the
// processor: "1A2B3C4D" gives the bytes 1A, 2B, 3C, 4D. A text that is no such number gives zero.
ChunkMask chunkMask()
{
    ChunkMask mask;
    qToBigEndian(platform::Settings::getInstance()->text("camera.mask").toUInt(nullptr, 16), mask.data());
    return mask;
}

} // namespace

struct IPCamEngine::Parts
{
    // What QML is shown has a parent, or QML would take it for its own.
    explicit Parts(QObject *engine) : builder(chunkMask(), engine) { meter.setParent(engine); }

    // The order of the members counts. They are built from top to bottom and the later ones take
    // references to the earlier, so state, link, fallback and builder must stay above their users.
    // Destruction runs the other way round, and no part outlives what it refers to.
    EngineState state;
    CamLink link;
    FallbackCall fallback;
    JpgBuilder builder;
    DataTransferMeasure meter;
    LanSearch lan{state, link, fallback};
    RemoteRoad remote{state, link, fallback};
    CamSession session{state, link, fallback, builder};
    DemoStream stream{builder};
    Dispatcher dispatcher{state, link, lan, remote, session};
};

IPCamEngine::IPCamEngine() : _parts(std::make_unique<Parts>(this))
{
    connect(UDP::getInstance(), &UDP::data, this, [this](const nativeextensions::SocketDataEvent &event) {
        _parts->dispatcher.receive(event.data, {event.srcAddress, quint16(event.srcPort), quint16(event.dstPort)});
    });
    connect(UDP::getInstance(), &UDP::udpError, this, &IPCamEngine::onUdpError);

    connect(&_parts->lan, &LanSearch::devicesFound, this, &IPCamEngine::devicesFound);
    connect(&_parts->lan, &LanSearch::runningChanged, this, &IPCamEngine::findingLANDevicesChanged);

    const RemoteRoad *remote = &_parts->remote;
    connect(remote, &RemoteRoad::validDeviceId, this, &IPCamEngine::validDeviceId);
    connect(remote, &RemoteRoad::wrongDeviceId, this, &IPCamEngine::wrongDeviceId);
    connect(remote, &RemoteRoad::holePunchingSuccess, this, &IPCamEngine::holePunchingSuccess);
    connect(remote, &RemoteRoad::relaySuccess, this, &IPCamEngine::relaySuccess);
    connect(remote, &RemoteRoad::relayFailed, this, &IPCamEngine::relayFailed);
    // Reaching a camera by the remote road leads straight to the login. The password is looked up
    // when the signal arrives, so it is that of the camera current at that moment.
    connect(remote, &RemoteRoad::reached, this, [this] { requestAuthorize(_parts->state.login().password); });

    const CamSession *session = &_parts->session;
    connect(session, &CamSession::validDeviceId, this, &IPCamEngine::validDeviceId);
    connect(session, &CamSession::validPassword, this, &IPCamEngine::validPassword);
    connect(session, &CamSession::wrongPassword, this, &IPCamEngine::wrongPassword);
    connect(session, &CamSession::devParamReceived, this, &IPCamEngine::devParamReceived);
    connect(session, &CamSession::parametersApplied, this, &IPCamEngine::parametersApplied);

    // Once a stream delivers, the session has no reason to go on repeating its requests.
    connect(&_parts->stream, &DemoStream::dataArrived, session, &CamSession::stopRetrying);
    connect(&_parts->builder, &JpgBuilder::imageReceived, this, &IPCamEngine::handlerImageCreated);
}

// Stands here because the unique_ptr can delete Parts only where the type is complete. The parts
// go before the QObject base does, and that is needed: builder and meter are children of the
// engine but lie inside Parts, so they must have left the list of children before QObject deletes
// what remains in it.
IPCamEngine::~IPCamEngine() = default;

// There is still one engine only: a second call loads the table into the same session again.
IPCamEngine *IPCamEngine::getInstance(const QByteArray &table)
{
    IPCamEngine *engine = getInstance();
    engine->_parts->session.table().loadRnSTable(table);
    return engine;
}

void IPCamEngine::setCredentials(zcloud::ZCloudModel *account)
{
    _parts->stream.setCredentials(account);
}

DataTransferMeasure *IPCamEngine::dataTransferMessure() const
{
    return &_parts->meter;
}

JpgBuilder *IPCamEngine::jpgBuilder() const
{
    return &_parts->builder;
}

LANDeviceList *IPCamEngine::lanDeviceDispatcher() const
{
    return &_parts->lan.devices();
}

void IPCamEngine::setCurrentCam(const CamConfig &config)
{
    // Nothing that was begun for the camera before may outlast it: nobody could stop it any more.
    _parts->stream.close();
    // Must come before the state takes the new camera, as the comparison needs the old id.
    // Choosing the same camera again keeps a connect that is still waiting.
    if (config.key() != _parts->state.deviceId())
        _parts->remote.dropDeferredConnect();
    _parts->state.setCurrentCam(config);
}

QString IPCamEngine::currentCamIP() const
{
    return _parts->link.currentCamIP();
}

quint16 IPCamEngine::currentCamUDPPort() const
{
    return _parts->link.currentCamUDPPort();
}

void IPCamEngine::setCurrentCamAddress(const QString &ip, quint16 port)
{
    _parts->link.setCurrentCamAddress(ip, port);
}

void IPCamEngine::sendToCurrentCam(const P2PIPCamStructuredMsg &message)
{
    _parts->link.sendToCurrentCam(message);
}

CamServers IPCamEngine::servers() const
{
    return _parts->remote.servers();
}

void IPCamEngine::setServers(const CamServers &servers)
{
    _parts->remote.setServers(servers);
}

void IPCamEngine::findLANDevices()
{
    _parts->lan.start();
}

bool IPCamEngine::findingLANDevices() const
{
    return _parts->lan.isRunning();
}

bool IPCamEngine::connectToLocalCam(const PeekboxConfig &config)
{
    // The camera has to be current first, since the recall is given no camera and goes by the
    // shared state.
    setCurrentCam(config);
    return _parts->lan.recallCurrentCam();
}

void IPCamEngine::doneLanDevice(const QString &deviceId)
{
    _parts->lan.devices().done(deviceId);
}

void IPCamEngine::doneAllLanDevices()
{
    _parts->lan.devices().doneAll();
}

std::optional<QString> IPCamEngine::getNextNewLANCamDevice() const
{
    return _parts->lan.devices().next();
}

void IPCamEngine::connectToRemoteCam(const CamConfig &config, bool loop, bool useAlternateServer)
{
    setCurrentCam(config);
    // A config without a stream must hold a peekbox, which is dereferenced below. For a stream,
    // loop and useAlternateServer have no effect.
    if (const StreamCamConfig *stream = config.stream())
        _parts->stream.connectToStreamCam(QUrl(stream->streamURL));
    else
        _parts->remote.connectToPeekbox(*config.peekbox(), loop, useAlternateServer);
}

bool IPCamEngine::isOnRemoteRoad() const
{
    return _parts->remote.isUnderWay();
}

void IPCamEngine::requestHolePunching(bool useAlternateServer)
{
    _parts->remote.requestHolePunching(useAlternateServer);
}

void IPCamEngine::requestRelay(const PeekboxConfig &config, bool loop, bool useAlternateServer)
{
    _parts->remote.requestRelay(config, loop, useAlternateServer);
}

void IPCamEngine::requestAuthorize(const QString &password)
{
    _parts->session.requestAuthorize(password);
}

void IPCamEngine::startVideoImage(const QString &ip, quint16 port, const std::optional<QString> &password, bool loop)
{
    // An open stream would go on feeding the builder that the session's pictures need.
    _parts->stream.close();
    _parts->session.startVideoImage(ip, port, password, loop);
}

void IPCamEngine::sendGetImageRequest(bool loop)
{
    _parts->session.sendGetImageRequest(loop);
}

bool IPCamEngine::loopGetImage() const
{
    return _parts->state.loopGetImage;
}

void IPCamEngine::setLoopGetImage(bool loop)
{
    _parts->state.loopGetImage = loop;
}

void IPCamEngine::getDevParameters()
{
    _parts->session.getDevParameters();
}

void IPCamEngine::setDevParameters(const DevParameters &parameters)
{
    // For a peekbox this also clears the loop, so pictures do not follow one another again until
    // someone asks for that.
    stopVideoImage();
    _parts->session.setDevParameters(parameters);
}

void IPCamEngine::resetDevice()
{
    _parts->session.resetDevice();
}

void IPCamEngine::stopVideoImage()
{
    EngineState &state = _parts->state;
    // Without a current camera nothing below is done, not even for the stream.
    if (!state.hasCam())
        return;
    // An answer of a server may still be under way when the road is given up, hence the first
    // flag. The second keeps a last picture that arrives late from asking for the next.
    if (state.peekbox()) {
        state.ignoreServerAnswer = true;
        state.loopGetImage = false;
    }
    _parts->stream.close();
    // A retry, a deferred connect and a fallback call could each start by themselves later and
    // revive what was just stopped, so all three are called off.
    _parts->session.stopRetrying();
    _parts->remote.dropDeferredConnect();
    _parts->fallback.avoidAlternateFunctionCall();
}

void IPCamEngine::closeConnection()
{
    stopVideoImage();
    // The link is closed even when stopVideoImage() has returned early for want of a camera.
    _parts->link.close();
}

void IPCamEngine::handlerImageCreated(const IPCamImageReceivedEvent &event)
{
    // The meter is set before the signal goes out, so a listener that reads it finds the size of
    // this very picture. What counts is the finished picture, not the datagrams it came in.
    _parts->meter.setBytes(event.data.size());
    emit imageReceived(event);
}

void IPCamEngine::onUdpError(const nativeextensions::UDPErrorEvent &error)
{
    // Only a camera's own port number can be that low, and its answers also come to the socket that has asked.
    if (error.message == nativeextensions::UDPErrorEvent::PERMISSION_DENIED) {
        qCDebug(lcEngine) << "Going on without listening on the camera's port number.";
        return;
    }
    // Done before the signal, so that a listener which tries again at once already finds the
    // answers released.
    _parts->state.answers.answerAgain();
    emit udpError(error);
}

} // namespace ipcam
