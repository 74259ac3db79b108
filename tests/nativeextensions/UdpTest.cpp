/*
 * Checks the UDP class on real sockets over loopback, and then against an extension that the test
 * scripts itself. The fixture's socket plays a device in the home network, a second process echoes
 * in capitals, and an inbox collects what the class reports. Reports come through the event loop,
 * so the socket tests wait or drain events before they compare. The scripted extension emits its
 * status signals directly, and there the events are compared at once.
 */
#include "Inbox.h"

#include "platform/UdpExtension.h"
#include "support/Desktop.h"
#include "support/Fixture.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace nativeextensions;
using testing::ElementsAre;

namespace {

class Udp : public test::Fixture
{
protected:
    // An address of its own lets a test tell the device from the application, which is on the same
    // machine.
    Udp() { EXPECT_TRUE(device.bind(QHostAddress("127.0.0.20"), 4000)); }

    void sendFromDevice(const QByteArray &bytes, quint16 port)
    {
        device.writeDatagram(bytes, QHostAddress::LocalHost, port);
    }

    QNetworkDatagram receiveOnDevice()
    {
        // If nothing comes, the check fails and the caller gets an empty datagram.
        EXPECT_TRUE(test::waitUntil([&] { return device.hasPendingDatagrams(); }));
        return device.receiveDatagram();
    }

    QUdpSocket device;
};

TEST_F(Udp, TwoProcessesExchangeABroadcastAndAUnicast)
{
    test::Peer peer({"echo", "4100"});
    ASSERT_EQ(peer.nextLine(), "listening");

    test::Inbox inbox;
    // No listen() before this: the answer comes back to the port that was sent from.
    inbox.udp->udpBroadcast("abc", 4100);
    ASSERT_SOON(inbox.events.size() == 1);
    inbox.udp->udpSend("def", inbox.events[0].srcAddress, inbox.events[0].srcPort);
    ASSERT_SOON(inbox.events.size() == 2);

    // The echo shows what went over the wire. A broadcast gets a closing zero, and udpSend puts
    // the length in two bytes in front, 0 and 3 for "def". The sizes are given because a zero byte
    // would end the literal early.
    EXPECT_THAT(inbox.payloads, ElementsAre(QByteArray("ABC\0", 4), QByteArray("\0\3DEF", 5)));
    EXPECT_EQ(inbox.events[1].srcAddress, "127.0.0.1");
    EXPECT_EQ(inbox.events[1].srcPort, 4100);
}

TEST_F(Udp, SendsFromTheNamedPortAndReceivesUntilItIsClosed)
{
    test::Inbox inbox;
    inbox.udp->listen(4200);
    // Listening twice on one port is no error, as the empty list of errors at the end shows.
    inbox.udp->listen(4200);
    inbox.udp->udpSendBA(QByteArray(), "127.0.0.20", 4000, 4200);
    inbox.udp->udpSendBA("hello", "127.0.0.20", 4000, 4200);
    const QNetworkDatagram datagram = receiveOnDevice();
    // This is the first datagram to arrive, so the empty one before it was not sent.
    EXPECT_EQ(datagram.data(), "hello");
    EXPECT_EQ(datagram.senderPort(), 4200);

    // Closed from within the report of a datagram, with another one waiting.
    const QByteArray largest(65507, 'x');
    // Connected after the inbox, so the inbox has stored the datagram before the port is closed.
    // 65507 bytes is the most that UDP over IPv4 carries: 65535 less 20 for the IP header and 8
    // for the UDP header.
    QObject::connect(inbox.udp, &UDP::data, &inbox, [&](const SocketDataEvent &event) {
        if (event.data == largest)
            inbox.udp->close(4200);
    });
    // All three are sent before any event is handled, so "late" is already waiting when the port
    // closes. Unlike an empty send, an empty datagram that arrives is reported.
    for (const QByteArray &bytes : {QByteArray(""), largest, QByteArray("late")})
        sendFromDevice(bytes, 4200);
    test::drainEvents();
    EXPECT_EQ(inbox.payloads, QByteArrayList({"", largest}));
    EXPECT_EQ(inbox.events.last().srcAddress, "127.0.0.20");
    // An exclusive bind succeeds only if the port has really been given back.
    EXPECT_TRUE(QUdpSocket().bind(4200, QUdpSocket::DontShareAddress));
    EXPECT_THAT(inbox.errors, ElementsAre());
}

TEST_F(Udp, KeepsTheOrderOfDatagramsForAHostName)
{
    test::Inbox inbox;
    inbox.udp->listen(4200);
    // A name may have to be looked up first; datagrams sent meanwhile must not overtake each
    // other.
    for (const char *bytes : {"1", "2", "3"})
        inbox.udp->udpSendBA(bytes, "localhost", 4200);
    ASSERT_SOON(inbox.payloads.size() == 3);
    EXPECT_THAT(inbox.payloads, ElementsAre("1", "2", "3"));
}

TEST_F(Udp, DropsWhatArrivesWhileSuspendedOrDestroyed)
{
    test::Inbox inbox;
    inbox.udp->listen(4200);
    // What came during the suspension is not delivered on waking, and the port is open again
    // without another listen(). The events are drained in each round so that a datagram meets the
    // state it was sent in.
    for (const auto &[change, bytes] :
         {std::pair{&UDP::suspend, "asleep"}, {&UDP::wakeup, "awake"}, {&UDP::destroy, "gone"}}) {
        change();
        sendFromDevice(bytes, 4200);
        test::drainEvents();
    }
    EXPECT_THAT(inbox.payloads, ElementsAre("awake"));
}

TEST_F(Udp, ReportsFailuresAfterTheCallHasReturned)
{
    QUdpSocket owner;
    // Holds the port exclusively, so that listen() has to fail.
    ASSERT_TRUE(owner.bind(QHostAddress::AnyIPv4, 4300, QUdpSocket::DontShareAddress));
    test::Inbox inbox;
    inbox.udp->listen(4300);
    inbox.udp->udpSendBA("x", "::1", 4000);
    // Still empty here: a caller is not called back from within its own call. After draining, the
    // errors come in the order of the calls.
    EXPECT_THAT(inbox.errors, ElementsAre());
    test::drainEvents();
    EXPECT_THAT(inbox.errors,
                ElementsAre("IOException: Address already in use", "UnknownHostException: Unknown host ::1"));
}

TEST_F(Udp, KnowsTheHomeNetworkAndWhenThereIsNone)
{
    test::Inbox inbox;
    EXPECT_EQ(inbox.udp->getIPAddress(), "127.0.0.1");
    EXPECT_EQ(inbox.udp->getSubnetMask(), "255.0.0.0");
    EXPECT_EQ(inbox.udp->getConnectionType(), platform::ConnectionType::Wifi);
    EXPECT_EQ(inbox.udp->getMacAddress(), "00:00:00:00:00:00");

    set("network.interface", "");
    // Where another network remains, the errors expected below would not come.
    if (inbox.udp->getConnectionType() != platform::ConnectionType::Off)
        GTEST_SKIP() << "the test has no network namespace of its own";
    EXPECT_EQ(inbox.udp->getIPAddress(), "0.0.0.0");
    inbox.udp->udpBroadcast("x", 4000);
    inbox.udp->udpSendBA("x", "192.0.2.1", 4000);
    test::drainEvents();
    EXPECT_EQ(inbox.errors, QStringList(2, "IOException: Network is unreachable"));
}

/// The native side of another system, which hands over whatever the test has put in.
struct ScriptedExtension : platform::UdpExtension
{
    void listen(quint16) override { }
    void close(quint16) override { }
    void udpBroadcastIt(const QByteArray &, quint16) override { }
    void udpSendIt(const QByteArray &, const QString &, quint16, quint16) override { }
    QString getIPAddress() const override { return "10.0.7"; }

    // The record goes either into the buffer, with no value returned, or into the returned value.
    // The exchange empties the answer again, so the next call starts without one.
    std::optional<QByteArray> getLastPacketReceived(QStringView id, QByteArray &buffer) override
    {
        EXPECT_EQ(id.toString(), "42");
        (inBuffer ? buffer : answer.emplace()) = record;
        return std::exchange(answer, std::nullopt);
    }

    QByteArray record;
    bool inBuffer = false;
    std::optional<QByteArray> answer;
};

TEST_F(Udp, TakesBothFormsOfRecordAndDropsBrokenOnes)
{
    // Installed before the inbox, which fetches the UDP instance as soon as it is made.
    auto *extension = platform::UdpExtension::install(std::make_unique<ScriptedExtension>());
    test::Inbox inbox;
    // The address travels as text, here eight characters.
    const QByteArray address = QByteArray("10.0.0.7").toHex();
    // The returned form has 32-bit big-endian numbers, the buffer form 16-bit little-endian ones:
    // 00002710 and 1027 are both port 10000. The broken rows end within the port, claim a length
    // beyond the end (ffffffff, then 248 and 32 where 13 bytes follow), or, in the fifth, name "1"
    // as the address.
    const struct
    {
        bool inBuffer;
        QByteArray hex;
        bool accepted;
    } cases[] = {
        {false, "00000008" + address + "00002710 010203", true},
        {true, "0800" + address + "1027 010203", true},
        {false, "00000008" + address + "000027", false},
        {false, "ffffffff" + address + "00002710 010203", false},
        {true, "0100 31 1027 0102030405", false},
        {true, "f800" + address + "1027 010203", false},
        {true, "2000" + address + "1027 010203", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.hex.toStdString());
        inbox.events.clear();
        extension->record = QByteArray::fromHex(row.hex);
        extension->inBuffer = row.inBuffer;
        emit extension->status("status", "received-42");
        emit extension->status("status", "received-42-more");
        emit extension->status("other", "received-42");
        // The first two signals count, and both ask for id 42 whatever follows it. The third has
        // another code and is ignored.
        ASSERT_EQ(inbox.events.size(), row.accepted ? 2 : 0);
        for (const SocketDataEvent &event : inbox.events)
            EXPECT_EQ(std::tie(event.srcAddress, event.srcPort, event.data), std::tuple("10.0.0.7", 10000, "\1\2\3"));
    }
    EXPECT_EQ(inbox.udp->getIPAddress(), "0.0.0.0");
}

TEST_F(Udp, SpellsBytesInHexadecimal)
{
    EXPECT_EQ(UDP::dumpByteArray("\x01\xAB"), "01ab");
    // Padded to at least two digits but not cut: 10 gives "0a" and 0x1AB gives "1ab".
    EXPECT_EQ(UDP::hexToString(10) + UDP::hexToString(0x1AB), "0a1ab");
}

} // namespace
