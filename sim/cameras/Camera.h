// A simulated camera: it checks the login, sends pictures, keeps its settings, and can be reset.
#pragma once

#include "sim/cameras/CameraMemory.h"
#include "sim/cameras/Packet.h"

namespace sim {

/// It challenges whoever is not logged in, whatever they ask for. A login lasts while its client keeps talking.
class Camera : public Device
{
    Q_OBJECT

public:
    /// The best road that leads to the camera.
    enum class Road {
        Lan,
        HolePunching,
        Relay,      ///< the hole-punching server knows that it is of no use
        Firewalled, ///< it names the camera's address, but only the relay gets through
    };

    struct Model
    {
        QString name;
        QString address;
        QString mac;
        /// As it is printed: four groups of four capitals.
        QString printedPassword;
        Scene scene;
        Road road;
        CameraMemory::Firmware firmware = CameraMemory::Firmware::Newer;
    };

    static constexpr std::chrono::milliseconds FRAME_INTERVAL{66};
    static constexpr std::chrono::milliseconds LOGIN_LIFETIME{5000};

    Camera(const Model &model, QObject *parent);

    QString mac() const { return _model.mac; }
    QString deviceId() const { return _deviceId; }
    Endpoint endpoint() const { return {address(), _port.port()}; }
    QString printedPassword() const { return _model.printedPassword; }
    /// The text of the DataMatrix code on its label.
    QString label() const;

    QString password() const { return QString::fromUtf8(memory.password()); }
    void setPassword(const QString &password);
    Road road() const { return _model.road; }
    void setRoad(Road road) { _model.road = road; }

    /// The first picture goes out at once, each further one no sooner than this on the platform clock.
    void setFrameInterval(std::chrono::milliseconds interval) { _pace.setDelay(interval); }
    /// Opens the camera's router for a new client at this address.
    void expectClient(const QHostAddress &address);
    void endLogins() { _clients.clear(); }

    CameraMemory memory;
    Lens lens;
    /// How far apart a picture's datagrams go out, as a slow link spreads them. The camera does nothing else
    /// meanwhile, so only a camera in a process of its own should have this.
    std::chrono::microseconds datagramSpacing{};

    // What has happened to it. A write or a reset counts with each copy that arrives.
    int logins = 0;
    int refusedLogins = 0;
    int writes = 0;
    int resets = 0;

signals:
    /// Just before a picture's last datagram goes out, so that whoever measures can tell how late it is handed on.
    void sendingLastDatagram();

private:
    struct Client
    {
        Endpoint endpoint;
        QByteArray secret;
        bool loggedIn = false;
        platform::Clock::Duration lastHeard{};
        bool wantsPicture = false;
        std::optional<quint32> unacknowledgedFrame;
    };

    void answerSearch(const QByteArray &text, const Endpoint &from);
    void receive(const QByteArray &datagram, const Endpoint &from);
    Client &clientAt(const Endpoint &endpoint);
    void challenge(Client &client);
    void checkLogin(Client &client, const QByteArray &answer);
    void obey(Client &client, const QByteArray &command);
    void write(const Client &client, const QByteArray &command);
    void sendPictures();
    void askForAcknowledgements();
    void send(const Packet &packet, const Client &client) { _port.send(packet.toBytes(), client.endpoint); }
    CameraMemory factoryState() const;

    Model _model;
    QString _deviceId;
    UdpPort _port;
    UdpPort _searchPort;
    QList<QHostAddress> _admitted;
    QList<Client> _clients;
    QRandomGenerator _secrets;
    quint32 _frameId;

    platform::Timer _pace{FRAME_INTERVAL, 1};
    platform::Timer _acknowledgementWait{std::chrono::milliseconds(200), 5};
    /// A camera starts anew after a write or a reset, but not before the other copies of the command have arrived.
    platform::Timer _restart{std::chrono::seconds(1), 1};
};

} // namespace sim
