/*
 * Checks the way UDP traffic travels through a relay over a stream connection, first the frames
 * alone and then the whole client against a simulated relay. The fixture switches the direct UDP
 * extension off and names the relay, which makes the UDP class take this route. Most tests wait
 * for the relay to show the expected open ports before they send, because a command takes effect
 * there later than the call. Reconnecting follows the test's clock, so a lost connection stays
 * lost until the clock is advanced or a command is given.
 */
#include "Inbox.h"

#include "nativeextensions/udp/RelayFrames.h"
#include "sim/services/UdpRelay.h"
#include "support/Desktop.h"
#include "support/Fixture.h"

using namespace nativeextensions;
using testing::ElementsAre;

namespace {

TEST(RelayFrames, CommandsHaveTheirExactBytes)
{
    // Numbers are big-endian: 19375 is 0x4baf. Each command starts with a two-letter name behind
    // its 16-bit length.
    EXPECT_EQ(RelayFrames::listen(19375).toHex(), "00026c6900004baf");
    EXPECT_EQ(RelayFrames::close(19375).toHex(), "0002636c00004baf");
    // The payload is the first argument but the last part of the frame, behind its own 32-bit
    // length. 30002 is 0x7532.
    EXPECT_EQ(RelayFrames::send("\1\2\3", "10.0.0.7", 30002, 30003),
              QByteArray::fromHex("00027365 00000008 0008 31302e302e302e37 00007532 00007533 00000003 010203"));
}

TEST(RelayFrames, DatagramsComeWholeHoweverTheStreamIsCut)
{
    const QByteArray stream = QByteArray::fromHex("00000003 616263 00000000 00000002 6465");
    // The stream holds frames of 7, 4 and 6 bytes. Pieces of 1 to 17 bytes cut it at each possible
    // place, also within a length, so the reader has to keep the rest between calls.
    for (qsizetype piece = 1; piece <= stream.size(); ++piece) {
        RelayFrames::Reader reader;
        QByteArrayList payloads;
        for (qsizetype at = 0; at < stream.size(); at += piece)
            payloads += reader.feed(stream.mid(at, piece));
        EXPECT_THAT(payloads, ElementsAre("abc", "", "de")) << piece;
    }
    // 65535 is the largest length that still passes.
    EXPECT_EQ(RelayFrames::Reader().feed(QByteArray::fromHex("0000ffff") + QByteArray(65535, 'x')).size(), 1);
}

class Relay : public test::Fixture
{
protected:
    Relay() { set({{"extensions.disabled", "udp"}, {"relay.host", relay.address().toString()}}); }

    /// Lets the client see that its connection has ended, and gives the time until it is back.
    std::chrono::seconds timeToReconnect()
    {
        const int before = relay.connectionCount();
        const qsizetype ended = log.count("next attempt");
        relay.hangUp();
        // The clock may move only once the client has set its wait, or the first seconds would not
        // count.
        EXPECT_TRUE(test::waitUntil([&] { return log.count("next attempt") > ended; }));
        std::chrono::seconds waited{};
        // Second by second, so that a return in the fourth step gives 4s. After two minutes it
        // gives up and returns 2min.
        for (; relay.connectionCount() == before && waited < 2min; ++waited) {
            clock.advance(1s);
            test::drainEvents();
        }
        return waited;
    }

    sim::UdpRelay relay;
};

TEST_F(Relay, CarriesDatagramsToAnotherProcessAndBack)
{
    test::Peer peer({"echo", "4100"});
    ASSERT_EQ(peer.nextLine(), "listening");
    test::Inbox inbox;
    inbox.udp->listen(4200);
    ASSERT_SOON(relay.openPorts() == QList<quint16>{4200});

    inbox.udp->udpBroadcast("lost", 4100);
    inbox.udp->udpSendBA("abc", "127.0.0.1", 4100, 4200);
    inbox.udp->udpSendBA("def", "127.0.0.1", 4100);
    ASSERT_SOON(inbox.payloads.size() == 2);
    // The broadcast is not carried, so just two of the three sends are answered.
    EXPECT_THAT(inbox.payloads, testing::UnorderedElementsAre("ABC", "DEF"));
    // A frame from the relay holds a length and a payload, hence no sender.
    EXPECT_TRUE(inbox.events[0].srcAddress.isNull());

    inbox.udp->close(4200);
    ASSERT_SOON(relay.openPorts().isEmpty());
}

TEST_F(Relay, AnswersWhatItCannotDoWithDefaults)
{
    set("relay.host", "");
    UDP *udp = UDP::getInstance();
    // Being supported does not mean that an address is known: the values below are fixed answers.
    EXPECT_TRUE(UDP::isSupported());
    EXPECT_EQ(udp->getIPAddress(), "0.0.0.0");
    EXPECT_EQ(udp->getSubnetMask(), "255.255.255.0");
    EXPECT_TRUE(udp->getMacAddress().isNull());
    EXPECT_FALSE(udp->saveSnapshot("picture.jpg", 0, 108, {}, {}));
}

TEST_F(Relay, BacksOffUntilAConnectionLasts)
{
    UDP::getInstance();
    ASSERT_SOON(relay.connectionCount() == 1);
    // The wait doubles up to 32s and then stays at 60s. A short connection does not set it back;
    // one that lasted ten minutes does.
    for (const auto expected : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s})
        EXPECT_EQ(timeToReconnect(), expected);
    clock.advance(10min);
    EXPECT_EQ(timeToReconnect(), 1s);
}

TEST_F(Relay, ACommandCutsALongWaitShortButIsNotQueued)
{
    test::Inbox inbox;
    ASSERT_SOON(relay.connectionCount() == 1);
    // These two use up the waits of 1s and 2s, so the next one is 4s.
    timeToReconnect();
    timeToReconnect();
    relay.hangUp();
    ASSERT_SOON(log.count("next attempt in 4000") == 1);

    clock.advance(1s);
    inbox.udp->listen(4200);
    inbox.udp->udpSendBA("dropped", "127.0.0.19", 4200);
    // Just one of the four seconds has passed, so it was the command that brought the connection
    // back.
    ASSERT_SOON(!relay.openPorts().isEmpty());
    inbox.udp->udpSendBA("sent", "127.0.0.19", 4200);
    ASSERT_SOON(!inbox.payloads.isEmpty());
    EXPECT_THAT(inbox.payloads, ElementsAre("sent"));
}

TEST_F(Relay, ANewConnectionGetsTheOpenPortsAndNoHalfFrame)
{
    test::Inbox inbox;
    for (const quint16 port : {4200, 4201, 4202})
        inbox.udp->listen(port);
    ASSERT_SOON(relay.openPorts().size() == 3);
    inbox.udp->close(4201);
    // One whole frame, then one that announces five bytes and brings two.
    relay.sendRaw(QByteArray::fromHex("00000001 61 00000005 6262"));
    ASSERT_SOON(inbox.payloads.size() == 1);

    timeToReconnect();
    ASSERT_SOON(relay.openPorts() == QList<quint16>{4200, 4202});
    // If the old two bytes were kept, the first three zeros here would complete them to a false
    // payload of five bytes.
    relay.sendRaw(QByteArray::fromHex("00000003 636363"));
    ASSERT_SOON(inbox.payloads.size() == 2);
    EXPECT_THAT(inbox.payloads, ElementsAre("a", "ccc"));
}

TEST_F(Relay, AFrameLongerThanAnyDatagramEndsTheConnection)
{
    log.expect("longer than any datagram");
    test::Inbox inbox;
    inbox.udp->listen(4200);
    ASSERT_SOON(!relay.openPorts().isEmpty());
    // 0x00010000 is 65536, one more than a frame may hold. The whole frame before it still counts.
    relay.sendRaw(QByteArray::fromHex("00000001 61 00010000 62"));
    ASSERT_SOON(relay.openPorts().isEmpty());
    EXPECT_THAT(inbox.payloads, ElementsAre("a"));
    EXPECT_THAT(inbox.errors, ElementsAre());
}

} // namespace
