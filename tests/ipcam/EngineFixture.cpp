#include "EngineFixture.h"

#include "ipcam/crypto/RnS_EnD.h"

using namespace ipcam;

namespace test {

EngineFixture::EngineFixture()
{
    set(home.settings());
}

IPCamEngine &EngineFixture::engine()
{
    if (!IPCamEngine::existingInstance())
        record(IPCamEngine::getInstance(RnSTableBinaryFile()));
    return *IPCamEngine::getInstance();
}

void EngineFixture::record(const IPCamEngine *engine)
{
    const auto on = [&](auto signal, auto handler) { QObject::connect(engine, signal, &_receiver, handler); };
    const auto named = [this](const char *name) { return [this, name] { _events.append(name); }; };
    const auto withAddress = [this](const QString &name) {
        return [this, name](const IPCamRemoteConnectionEvent &event) { _events.append(name + event.remoteAddress); };
    };

    on(&IPCamEngine::validDeviceId, named("validDeviceId"));
    on(&IPCamEngine::wrongDeviceId, named("wrongDeviceId"));
    on(&IPCamEngine::validPassword, named("validPassword"));
    on(&IPCamEngine::wrongPassword, named("wrongPassword"));
    on(&IPCamEngine::parametersApplied, named("applied"));
    on(&IPCamEngine::udpError, named("udpError"));
    on(&IPCamEngine::holePunchingSuccess, withAddress("punched "));
    on(&IPCamEngine::relaySuccess, withAddress("relayed "));
    on(&IPCamEngine::relayFailed, withAddress("relayFailed"));
    on(&IPCamEngine::devicesFound, [this](const IPCamDevicesFoundEvent &event) {
        _events.append(event.data ? "found " + event.data->device_id : "searchEnded");
    });
    on(&IPCamEngine::devParamReceived, [this](const IPCamDevParamReceivedEvent &event) {
        _events.append("parameters");
        parameters = event.devParameters;
    });
    on(&IPCamEngine::imageReceived, [this](const IPCamImageReceivedEvent &event) {
        pictures.append(event.data);
        pictureSender = event.deviceId;
    });
}

PeekboxConfig EngineFixture::configOf(const sim::Camera &camera)
{
    return PeekboxConfig(camera.mac(), camera.password());
}

void EngineFixture::watchAtHome(const sim::Camera &camera, bool loop)
{
    engine().setCurrentCam(configOf(camera));
    engine().startVideoImage(camera.address().toString(), camera.endpoint().port, std::nullopt, loop);
    pass();
}

// On loopback a datagram has arrived when it has been sent, so there is nothing to wait for.
void EngineFixture::pass(std::chrono::milliseconds span)
{
    clock.advance(span);
    drainEvents();
    drainEvents();
}

void EngineFixture::inject(const QHostAddress &from, const QByteArray &datagram, quint16 port)
{
    QUdpSocket socket;
    ASSERT_TRUE(socket.bind(from));
    socket.writeDatagram(datagram, QHostAddress::LocalHost, port);
    pass();
}

} // namespace test
