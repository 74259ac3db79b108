/*
 * Sets up five adapters and works out who shares a network with whom. Membership is not stored
 * anywhere: adapters are peers while their passwords are equal, so setting a password is all it
 * takes to join or leave.
 */
#include "sim/powerline/Powerline.h"

namespace sim {

// The guest network keeps its name and key and is only switched off. The security ID stays as
// well.
void Adapter::resetToFactory()
{
    name.clear();
    password = FACTORY_PASSWORD;
    if (guest)
        guest->active = false;
}

// Members are built in the order of their declaration: first the deque, then the references into
// it, then the hosts that use both.
Powerline::Powerline(QObject *parent)
    : QObject(parent), adapters{{"02:5A:10:00:00:01", "Hallway", "Qoru 1200+", "MT7302", 630},
                                {"02:5A:10:00:00:02", "Living room", "Qoru 1200 Wi-Fi", "MT7403", 412},
                                {"02:5A:11:00:00:03", "Study", "Qoru 500 mini", "MT7101", 34},
                                {"06:C4:7E:00:00:04", "Workshop", "Mains link 200", "", 88},
                                {"02:5A:11:00:00:05", "", "Qoru 650", "MT7201", 265}},
      hallway(adapters[0]), livingRoom(adapters[1]), study(adapters[2]), workshop(adapters[3]), spare(adapters[4]),
      hallwayHost("adapter-hallway", QHostAddress("127.0.0.20"), hallway, *this),
      livingRoomHost("adapter-living-room", QHostAddress("127.0.0.21"), livingRoom, *this)
{
    livingRoom.guest = {"Maple House guests", "apple-tree-swing"};
    // The other four keep the factory password and so form one network from the start.
    spare.password = "alone";
    spare.securityId = "KQTM-4ZRA-8WNE-HB2X";
    study.securityId = "PL7D-XC3V-9GJS-UF5Y";
    livingRoom.securityId = "MW6B-TE8K-2QHN-ZD4R";
}

QList<Adapter *> Powerline::peersOf(const Adapter &adapter)
{
    QList<Adapter *> peers;
    for (Adapter &other : adapters) {
        if (&other != &adapter && other.password == adapter.password)
            peers.append(&other);
    }
    return peers;
}

void Powerline::growTo(int size)
{
    // The count includes the hallway itself. With its three first peers, number starts at 4, so
    // growTo(6) adds "Room 4" and "Room 5".
    for (int number = int(peersOf(hallway).size()) + 1; number < size; ++number) {
        // The added 0x10000 keeps the leading zeros: 4 becomes "10004", then "0004", and the
        // address ends in 00:04.
        const QByteArray serial = QByteArray::number(0x10000 + number, 16).sliced(1);
        adapters.push_back({.mac = "02:5A:12:00:" + QByteArray::fromHex(serial).toHex(':').toUpper(),
                            .name = QString("Room %1").arg(number),
                            .type = "Qoru 650",
                            .model = "MT7201",
                            .rate = 100 + number,
                            .password = hallway.password});
    }
}

QStringList Powerline::hints() const
{
    return {"A powerline adapter waits to be added; its security ID is " + spare.securityId};
}

} // namespace sim
