// The simulated powerline network: the adapters on the home's mains, and what commands do to them.
#pragma once

#include "sim/powerline/AdapterHost.h"

#include <deque>

namespace sim {

struct Adapter
{
    static constexpr auto FACTORY_PASSWORD = "as-delivered";

    struct GuestAccess
    {
        QString ssid;
        QString key;
        bool active = false;
    };

    QString mac;
    QString name;
    QString type;
    QString model;
    /// What its socket allows, in Mbit/s; a link is as fast as its slower end.
    int rate = 0;
    QString firmwareVersion = "5.2.1";
    QString firmwareDate = "2025-09-18";
    /// Adapters with the same password form a network.
    QString password = FACTORY_PASSWORD;
    QString securityId;
    std::optional<GuestAccess> guest;

    void resetToFactory();
};

class Powerline : public QObject
{
    Q_OBJECT

public:
    explicit Powerline(QObject *parent = nullptr);

    /// The others that share this adapter's password.
    QList<Adapter *> peersOf(const Adapter &adapter);
    /// Adds plain adapters until the network has this many.
    void growTo(int size);

    QStringList hints() const;

    /// A deque, so that references to its adapters last.
    std::deque<Adapter> adapters;
    /// At the router.
    Adapter &hallway;
    /// Has guest Wi-Fi.
    Adapter &livingRoom;
    /// On a poor socket.
    Adapter &study;
    /// Of another maker.
    Adapter &workshop;
    /// Waits to be added by its security ID.
    Adapter &spare;

    // Only these two have an IP address.
    AdapterHost hallwayHost;
    AdapterHost livingRoomHost;
};

} // namespace sim
