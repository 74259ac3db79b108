// The camera engine in the simulated home, with a record of all that it reports.
#pragma once

#include "Datagrams.h"
#include "ipcam/IPCamEngine.h"
#include "sim/Home.h"
#include "support/Fixture.h"

namespace test {

class EngineFixture : public Fixture
{
public:
    EngineFixture();

    /// Made on first use, so that a test can change settings before.
    ipcam::IPCamEngine &engine();

    static ipcam::PeekboxConfig configOf(const sim::Camera &camera);
    /// Asks the camera for pictures at its own address, as after its answer to a search.
    void watchAtHome(const sim::Camera &camera, bool loop = true);

    /// Lets time pass, and every exchange of datagrams run to its end before and after.
    void pass(std::chrono::milliseconds span = 0ms);
    /// Sends the datagram to the engine from that address.
    void inject(const QHostAddress &from, const QByteArray &datagram, quint16 port = 30002);
    /// The reports since the last call, but for pictures.
    QStringList takeEvents() { return std::exchange(_events, {}); }

    sim::Home home;
    sim::CameraSite &site = home.cameras;
    QList<QByteArray> pictures;
    QString pictureSender;
    ipcam::DevParametersPtr parameters;

private:
    void record(const ipcam::IPCamEngine *engine);

    QStringList _events;
    QObject _receiver;
};

} // namespace test
