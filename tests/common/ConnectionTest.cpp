/*
 * Checks how the connection type and hardware address follow from the network interfaces and from
 * UDP traffic, and how the app's active state reaches its switches and listeners. A replaceable
 * list stands in for the real interfaces; a test changes it and lets the monitor read again, by
 * moving the clock ten seconds or by calling readInterfaces(). The UDP tests send real datagrams
 * to port 4000 on the loopback address.
 */
#include "common/utils/ActivationManager.h"
#include "common/utils/MobileConnectionManager.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/LifeCycle.h"
#include "platform/NetworkInterfaces.h"
#include "support/Fixture.h"

using namespace common;
using nativeextensions::UDP;
using platform::NetworkInterface;
using testing::ElementsAre;
using Monitor = MobileConnectionManager;

namespace {

struct Interfaces : platform::NetworkInterfaces
{
    std::optional<QList<NetworkInterface>> list() const override { return all; }
    std::optional<platform::Lan> lan() const override { return std::nullopt; }

    // No value means that the list cannot be read, which is not the same as an empty list: the
    // first leaves the type as it is, the second means offline.
    std::optional<QList<NetworkInterface>> all;
};

NetworkInterface up(const QString &name, const QString &mac = "")
{
    return {.name = name, .active = true, .hardwareAddress = mac};
}

class Connection : public test::Fixture
{
protected:
    // Desktop and phone differ in how they start, so the profile is set before a test asks for the
    // monitor.
    Connection() { set("device.profile", "android-phone"); }

    // install() takes the object over, and the plain pointer it returns lets the tests change the
    // list afterwards.
    Interfaces *interfaces = platform::NetworkInterfaces::install(std::make_unique<Interfaces>());
};

TEST_F(Connection, TheFirstActiveInterfaceWithAKnownNameDecides)
{
    log.expect("Cannot read hardwareAddress");
    // The rows build on each other. In the first, lo is no known name, and WIFI counts in capitals
    // too. In the second, mobile wins over en0 because it comes first, and the address of the row
    // before stays. In the third, wifi is not active and usb0 is unknown, so the type is OFF,
    // though the address is still taken from usb0 and written with capitals and colons.
    const std::tuple<QList<NetworkInterface>, ConnectionType, QString> cases[] = {
        {{up("lo", "00:00:00:00:00:00"), up("WIFI", "0a-00-00-00-00-01"), up("x")}, Monitor::WIFI, "0A:00:00:00:00:01"},
        {{up("pdp_ip0", QString()), up("en0")}, Monitor::MOBILE, "0A:00:00:00:00:01"},
        {{{.name = "wifi"}, up("usb0", "0a0000000002")}, Monitor::OFF, "0A:00:00:00:00:02"},
        {{up("en1", "00:00:00:00:00:00")}, Monitor::WIFI, ""},
        {{}, Monitor::OFF, ""},
    };
    for (const auto &[list, type, mac] : cases) {
        interfaces->all = list;
        const Monitor *monitor = Monitor::getInstance();
        // From the second row on the monitor exists already and notices the new list at its next
        // reading.
        clock.advance(10s);
        EXPECT_EQ(monitor->connectionType(), type);
        EXPECT_EQ(Monitor::readConnectionType(), type);
        EXPECT_EQ(monitor->macAddress(), mac);
        EXPECT_EQ(monitor->isWifiActive(), type == Monitor::WIFI);
        EXPECT_EQ(monitor->isMobileDataActive(), type == Monitor::MOBILE);
        EXPECT_EQ(monitor->isConnected(), type != Monitor::OFF);
    }
}

TEST_F(Connection, WithoutAListItAsksTheExtensionOrStaysAsItIs)
{
    set("extensions.disabled", "networkinfo");
    Monitor *monitor = Monitor::getInstance();
    EXPECT_EQ(monitor->connectionType(), ConnectionType::Unset);
    EXPECT_EQ(Monitor::readConnectionType(), std::nullopt);
    // Only OFF counts as not connected, so a type that is still unset does not stop the app.
    EXPECT_TRUE(monitor->isConnected());

    set("extensions.disabled", "");
    monitor->readInterfaces();
    EXPECT_EQ(monitor->connectionType(), Monitor::WIFI);
}

TEST_F(Connection, EveryChangeOfTypeIsToldOnce)
{
    interfaces->all = QList{up("wifi")};
    Monitor *monitor = Monitor::getInstance();
    const QSignalSpy connected(monitor, &Monitor::isConnectedChanged);
    const QSignalSpy type(monitor, &Monitor::connectionTypeChanged);
    monitor->setConnectionType(Monitor::MOBILE);
    monitor->setConnectionType(Monitor::MOBILE);
    // Wifi and mobile both count as connected, yet a change between them is told on this signal
    // too. Setting the same type again is silent.
    EXPECT_EQ(connected.size(), 1);
    ASSERT_EQ(type.size(), 1);
    // The signal carries the type that was left; the new one has to be asked from the monitor.
    EXPECT_EQ(type[0][0].value<ConnectionType>(), Monitor::WIFI);
}

TEST_F(Connection, AnUnreachableNetworkIsOfflineUntilADatagramArrives)
{
    interfaces->all = QList{up("wifi")};
    const Monitor *monitor = Monitor::getInstance();
    UDP *udp = UDP::getInstance();
    // An error that says nothing about the network, such as a port in use, must not take the app
    // offline.
    emit udp->udpError({"IOException", "Address already in use"});
    EXPECT_TRUE(monitor->isConnected());

    // This needs surroundings in which a broadcast finds no route; its failure is what turns the
    // monitor to offline.
    udp->udpBroadcast("nowhere to go", 4000);
    ASSERT_SOON(!monitor->isConnected());
    udp->listen(4000);
    // A datagram that arrives proves that there is a network, and the type returns to wifi without
    // a new reading of the interfaces.
    udp->udpSendBA("x", "127.0.0.1", 4000);
    ASSERT_SOON(monitor->isWifiActive());
}

TEST_F(Connection, ADesktopStartsOnWifiAndKeepsReading)
{
    set("device.profile", "desktop");
    // This makes an empty list, not a missing one. The desktop still begins with wifi and goes
    // offline at the first reading.
    interfaces->all.emplace();
    Monitor *monitor = Monitor::getInstance();
    EXPECT_EQ(monitor->connectionType(), Monitor::WIFI);
    clock.advance(10s);
    EXPECT_FALSE(monitor->isConnected());
    // On the desktop this flag does not follow the connection type: it stays true while the
    // monitor is offline.
    EXPECT_TRUE(monitor->isWifiActive());

    interfaces->all = QList{up("wifi")};
    clock.advance(10s);
    // The next reading sets the flag again, so a value from outside lasts ten seconds at most.
    monitor->setWifiActive(false);
    clock.advance(10s);
    EXPECT_TRUE(monitor->isWifiActive());
}

using Activation = test::Fixture;

TEST_F(Activation, EverySwitchRunsBeforeTheListenersEvenAfterAFailure)
{
    QStringList calls;
    const auto record = [&](bool on) { calls.append(on ? "on" : "off"); };
    ActivationManager manager;
    QObject::connect(&manager, &ActivationManager::activated, [&] { calls.append("activated"); });
    QObject::connect(&manager, &ActivationManager::deactivated, [&] { calls.append("deactivated"); });

    // The first switch throws, and the second must run all the same before the listeners are told.
    // Setting switches does not call them, as the four recorded calls show.
    manager.setActivationsSetter({[](bool) { throw std::runtime_error("broken"); }, record});
    platform::LifeCycle::getInstance()->setActive(false);
    manager.setActivationsSetter(record);
    platform::LifeCycle::getInstance()->setActive(true);
    EXPECT_THAT(calls, ElementsAre("off", "deactivated", "on", "activated"));
}

TEST_F(Activation, TheUdpSwitchSilencesTheSockets)
{
    UDP *udp = UDP::getInstance();
    const QSignalSpy received(udp, &UDP::data);
    udp->listen(4000);
    // Off comes first: the datagram sent then must not turn up later either, or the second round
    // would count two. Ending with true leaves the sockets switched on.
    for (const bool activated : {false, true}) {
        ActivationManager::setUDPActivated(activated);
        udp->udpSendBA("x", "127.0.0.1", 4000);
        test::drainEvents();
        EXPECT_EQ(received.size(), activated ? 1 : 0);
    }
}

} // namespace
