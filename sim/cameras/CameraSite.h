// All simulated cameras, one for each road and each firmware, with the maker's servers and the demo stream.
#pragma once

#include "sim/cameras/CameraServers.h"
#include "sim/cameras/DemoStream.h"

namespace sim {

class CameraSite : public QObject
{
    Q_OBJECT

public:
    CameraSite(Cloud &cloud, QObject *parent);

    QMap<QString, QString> settings() const;
    QStringList hints() const;

    // At home, with the newer and the older firmware.
    Camera hall;
    Camera garden;
    /// Reached by hole punching.
    Camera cabin;
    /// Reached through the relay.
    Camera boat;
    /// The maker's own, for anybody to try; reached by hole punching.
    Camera showroom;

    PunchServer p2p1{"camera-p2p1", "127.0.0.42", this};
    PunchServer p2p2{"camera-p2p2", "127.0.0.43", this};
    RelayServer relay1{"camera-relay1", "127.0.0.44", this};
    RelayServer relay2{"camera-relay2", "127.0.0.45", this};
    MasterServer master1{"camera-master1", "127.0.0.40", {&p2p1, &relay1, &p2p2, &relay2}, this};
    MasterServer master2{"camera-master2", "127.0.0.41", {&p2p1, &relay1, &p2p2, &relay2}, this};

    DemoStream demoStream;
};

} // namespace sim
