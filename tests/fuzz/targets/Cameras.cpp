#include "fuzz/Targets.h"
#include "ipcam/IPCamEngine.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/engine/CamLink.h"
#include "ipcam/stream/JpgData.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/Settings.h"
#include "platform/UdpExtension.h"

using namespace ipcam;
using namespace std::chrono_literals;

namespace fuzz {
namespace {

constexpr auto CAMERA = "127.0.0.30";
constexpr auto MASTER = "127.0.0.40";
constexpr auto P2P_SERVER = "127.0.0.41";
constexpr auto RELAY_SERVER = "127.0.0.42";
/// No answer can name it as a camera's address.
constexpr auto STRANGER = "fe80::5712";
constexpr quint16 CAMERA_PORT = 5000;

/// For the search and the three kinds of server.
constexpr qsizetype OWN_PORTS = 4;
/// A login that is accepted brings the most: requests for a picture and for the parameters.
constexpr int MAX_REPLIES = 2;

/// Counts, and opens no socket.
class CountingUdp : public platform::UdpExtension
{
public:
    // A set, so listening twice on a port counts once and one close() ends it.
    void listen(quint16 port) override { ports.insert(port); }
    void close(quint16 port) override { ports.remove(port); }
    void udpBroadcastIt(const QByteArray &, quint16) override { ++sent; }
    void udpSendIt(const QByteArray &, const QString &, quint16, quint16) override { ++sent; }

    QSet<quint16> ports;
    int sent = 0;
};

// The addresses, under names such as camera.master1 and camera.master2, are set before the engine
// is first asked for, so that it can find them from the start.
IPCamEngine &startEngine()
{
    for (const auto &[key, host] :
         {std::pair("master", MASTER), std::pair("p2p", P2P_SERVER), std::pair("relay", RELAY_SERVER)}) {
        for (const int number : {1, 2})
            platform::Settings::getInstance()->set(QString("camera.%1%2").arg(key).arg(number), host);
    }
    return *IPCamEngine::getInstance(RnSTableBinaryFile());
}

class Session : public QObject
{
public:
    explicit Session(test::ManualClock &clock) : _clock(clock)
    {
        connect(&_engine, &IPCamEngine::imageReceived, this, [this](const IPCamImageReceivedEvent &event) {
            // These are the marks that open and close a JPEG. With two datagrams of 600 bytes
            // received so far, a picture may have 1199 bytes at most.
            REQUIRE(event.data.startsWith("\xFF\xD8") && event.data.endsWith("\xFF\xD9"));
            // A longer picture would show memory that no datagram has filled.
            REQUIRE(event.data.size() < _receivedBytes && event.data.size() < JpgData::JPGBUF_MAX_SIZE);
            ++results;
        });
        connect(&_engine, &IPCamEngine::devParamReceived, this, [this](const IPCamDevParamReceivedEvent &event) {
            // Kept for a later 'W' step, which sends the block back.
            _parameters = event.devParameters;
            REQUIRE(!DevParameters::text(_parameters->frequency()).isEmpty());
            REQUIRE(!DevParameters::text(_parameters->infraRedMode()).isEmpty());
            ++results;
        });
        connect(&_engine, &IPCamEngine::validPassword, this, [this] { ++results; });
    }

    /// The first byte says who sends the rest as a datagram (lower case), or what happens instead (upper case).
    void take(const QByteArray &step)
    {
        const QByteArray datagram = step.mid(1);
        // An empty step or an unknown letter does nothing, so the script goes on with the next
        // one.
        switch (step.isEmpty() ? 0 : step.front()) {
        case 'c':
            // Comes from whichever address the engine takes for the camera at that moment, while
            // 'l' has a fixed sender.
            return receive(datagram, _engine.currentCamIP());
        case 'l':
            return receive(datagram, CAMERA);
        case 'm':
            return receive(datagram, MASTER);
        case 'p':
            return receive(datagram, P2P_SERVER);
        case 'r':
            return receive(datagram, RELAY_SERVER);
        case 'u':
            return receive(datagram, {}); // the UDP relay
        case 'x':
            return receiveFromStranger(datagram);
        case 'A':
            return _engine.connectToRemoteCam(_camera, true);
        case 'C':
            return _engine.closeConnection();
        case 'F':
            return _engine.findLANDevices();
        case 'H':
            _engine.connectToLocalCam(_camera);
            return _engine.startVideoImage(CAMERA, CAMERA_PORT);
        case 'R':
            return _engine.requestRelay(_camera, true);
        case 'T':
            // Lets timers that follow the manual clock run out without real waiting.
            return _clock.advance(3s);
        case 'W':
            // There is nothing to write back until the engine has reported a parameter block.
            return _parameters ? _engine.setDevParameters(*_parameters) : void();
        }
    }

    /// Logins, pictures and parameter blocks.
    int results = 0;

private:
    void receive(const QByteArray &datagram, const QString &sender)
    {
        // Added before the signal goes out, since a picture completed by this very datagram is
        // compared with the sum while the signal is handled.
        _receivedBytes += datagram.size();
        // Starts at zero for each datagram, so the limit applies to the replies to this one alone
        // and not to what a user action sent before.
        _udp.sent = 0;
        emit nativeextensions::UDP::getInstance()->data({.srcAddress = sender, .data = datagram});
        REQUIRE(_udp.sent <= MAX_REPLIES && _udp.ports.size() <= CamLink::MAX_CAM_PORTS + OWN_PORTS);
    }

    void receiveFromStranger(const QByteArray &datagram)
    {
        // Compared as a whole before and after: a stranger's datagram may bring no result, may not
        // change the current camera or the servers, and gets no reply.
        const auto state = [this] { return std::tuple(results, _engine.currentCamIP(), _engine.servers()); };
        const auto before = state();
        receive(datagram, STRANGER);
        REQUIRE(_udp.sent == 0 && state() == before);
    }

    test::ManualClock &_clock;
    // Members are set up in the order they are declared, so the counting UDP is in place before
    // the engine starts below. Ownership passes to install(), and only a reference is kept here.
    CountingUdp &_udp = *platform::UdpExtension::install(std::make_unique<CountingUdp>());
    IPCamEngine &_engine = startEngine();
    const PeekboxConfig _camera{"025A13000030", "garden-gate"};
    DevParametersPtr _parameters;
    qsizetype _receivedBytes = 0;
};

} // namespace

bool cameraDatagrams(const QByteArray &input, Sandbox &sandbox)
{
    Session session(sandbox.clock);
    for (const QByteArray &step : deliveriesOf(input))
        session.take(step);
    // One login, picture or parameter block is enough for the input to count as understood.
    return session.results > 0;
}

} // namespace fuzz
