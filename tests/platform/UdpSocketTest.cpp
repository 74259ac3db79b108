/*
 * Sends loopback datagrams from a plain QUdpSocket to a UdpSocket and checks when and how they are
 * handed over. The fixture's handler drains the socket, notes how many datagrams it found and
 * when, and then rests after a find or watches after an empty read. The tests compare that
 * sequence of counts and the gaps between the times. The last test bypasses the event loop and
 * pulls batches by hand.
 */
#include "platform/linux/UdpSocket.h"

#include "support/Fixture.h"

#include <QUdpSocket>

#include <chrono>

using namespace std::chrono_literals;
using platform::UdpSocket;
using testing::ElementsAre;

namespace {

constexpr quint16 PORT = 4300;

/// Reads all that waits, and rests after every read that found something, as the camera sockets do.
class UdpSocketTest : public test::Fixture
{
protected:
    void SetUp() override { ASSERT_EQ(socket.open(PORT), 0); }

    void sendSome(int count)
    {
        for (int i = 0; i < count; ++i)
            sender.writeDatagram("x", QHostAddress::LocalHost, PORT);
    }

    // Datagrams found by each handover; a 0 is the empty read after which the socket is watched
    // again.
    QList<int> handovers;
    /// When each handover came. A rest's timer is never early, however busy the machine is.
    QList<std::chrono::steady_clock::time_point> handoverTimes;
    std::array<char, 16> buffer{};
    // Declared after the buffer and both lists, so it is destroyed before the things its handler
    // writes to.
    UdpSocket socket{nullptr, [this](UdpSocket &self) {
                         int count = 0;
                         while (self.receive(buffer))
                             ++count;
                         handovers.append(count);
                         handoverTimes.append(std::chrono::steady_clock::now());
                         // Resting after a find lets further datagrams pile up for one later read.
                         // Only an empty read returns to watching, so a single datagram gives the
                         // counts 1, 0.
                         if (count > 0)
                             self.rest(restTime);
                         else
                             self.watch();
                     }};
    QUdpSocket sender;

    static constexpr auto REST = 50ms;
    std::chrono::microseconds restTime = REST;
};

TEST_F(UdpSocketTest, WhatArrivesDuringARestIsHandedOverInOneGoWhenItEnds)
{
    sendSome(1);
    ASSERT_SOON(handovers.size() == 1);
    EXPECT_TRUE(UdpSocket::isAnyResting());

    // These three arrive during the 50 ms rest that the first read began. They come as one
    // handover of 3, and the rest after that ends in the empty read: 1, 3, 0.
    sendSome(3);
    ASSERT_SOON(handovers.size() == 3);
    EXPECT_THAT(handovers, ElementsAre(1, 3, 0));
    EXPECT_GE(handoverTimes[1] - handoverTimes[0], REST) << "read during its rest";
    EXPECT_FALSE(UdpSocket::isAnyResting());

    sendSome(2);
    // Watched again after the empty read, so the next datagrams are read as they come.
    ASSERT_SOON(handovers.size() == 4);
    EXPECT_EQ(handovers.last(), 2);
}

TEST_F(UdpSocketTest, ARestOfAnyLengthEndsAndNeverBeforeItsTime)
{
    // Covers a rest below one millisecond, none at all, and negative ones. For the last three the
    // time comparisons hold with any steady clock, so what counts there is that the later
    // handovers come at all.
    for (const std::chrono::microseconds time : {300us, 0us, -1500us, std::chrono::microseconds(-2s)}) {
        SCOPED_TRACE(time.count());
        handovers.clear();
        handoverTimes.clear();
        restTime = time;
        sendSome(1);
        ASSERT_SOON(handovers.size() == 1);
        sendSome(2);
        // The empty read after the next rest shows that this one has ended too.
        ASSERT_SOON(handovers.size() == 3);
        EXPECT_THAT(handovers, ElementsAre(1, 2, 0));
        EXPECT_GE(handoverTimes[1] - handoverTimes[0], time);
        EXPECT_GE(handoverTimes[2] - handoverTimes[1], time);
        EXPECT_FALSE(UdpSocket::isAnyResting());
    }
}

TEST_F(UdpSocketTest, AClosedSocketEndsItsRestAndIsNeitherReadNorWatched)
{
    sendSome(1);
    ASSERT_SOON(handovers.size() == 1);
    socket.close();
    EXPECT_FALSE(UdpSocket::isAnyResting());

    // On a closed socket both calls must do nothing: no rest is counted and no notification is
    // switched on.
    socket.rest(REST);
    socket.watch();
    EXPECT_FALSE(UdpSocket::isAnyResting());
    EXPECT_FALSE(socket.isEnabled());
    // The condition is never true, so this runs the event loop for the full 100 ms, long enough
    // for a leftover 50 ms rest to show itself.
    EXPECT_FALSE(test::waitUntil([] { return false; }, 2 * REST));
    EXPECT_THAT(handovers, ElementsAre(1));
}

TEST_F(UdpSocketTest, ABatchTakesWhatWaitsWholeWithItsSendersAndArrivalsAndAShortOneMeansNothingMoreWaits)
{
    // Loopback delivers at once, and no event is handled here, so nothing but the batch reads.
    constexpr quint16 BATCH_PORT = PORT + 1;
    UdpSocket batchSocket(nullptr, [](UdpSocket &) { FAIL() << "read by the event loop"; });
    ASSERT_EQ(batchSocket.open(BATCH_PORT), 0);
    // Odd datagrams come from this socket and even ones from `sender`, so a batch that mixed up
    // its senders would show in the ports.
    QUdpSocket second;
    ASSERT_TRUE(second.bind(QHostAddress::LocalHost));
    const QByteArray large(60000, 'L');
    const auto sending = std::chrono::steady_clock::now();
    // Two more than a batch holds: the first receive is full, the second returns 2 and the third
    // 0. Number 5 is the large one, to show that a long datagram is not cut.
    for (int i = 0; i < UdpSocket::Batch::CAPACITY + 2; ++i)
        (i % 2 ? second : sender)
            .writeDatagram(i == 5 ? large : QByteArray::number(i), QHostAddress::LocalHost, BATCH_PORT);

    UdpSocket::Batch batch;
    ASSERT_EQ(batchSocket.receive(batch), UdpSocket::Batch::CAPACITY);
    EXPECT_EQ(batch.datagram(0), "0");
    EXPECT_EQ(batch.received(0).port, sender.localPort());
    EXPECT_EQ(batch.received(0).address, QHostAddress(QHostAddress::LocalHost).toIPv4Address());
    EXPECT_EQ(batch.datagram(1), "1");
    EXPECT_EQ(batch.received(1).port, second.localPort());
    EXPECT_EQ(batch.datagram(5), large);
    const auto read = std::chrono::steady_clock::now();
    for (int i = 0; i < batch.size(); ++i) {
        SCOPED_TRACE(i);
        // Arrivals may not run backwards, and the first may not lie before the sending began.
        EXPECT_GE(batch.arrival(i), i == 0 ? sending : batch.arrival(i - 1));
        EXPECT_LE(batch.arrival(i), read);
    }
    EXPECT_GT(batch.arrival(batch.size() - 1), batch.arrival(0)) << "all stamped alike";
    EXPECT_EQ(batchSocket.receive(batch), 2);
    // The second batch holds the numbers CAPACITY and CAPACITY + 1, so the last one sent is at
    // index 1.
    EXPECT_EQ(batch.datagram(1), QByteArray::number(UdpSocket::Batch::CAPACITY + 1));
    EXPECT_EQ(batchSocket.receive(batch), 0);
    batchSocket.close();
    EXPECT_EQ(batchSocket.receive(batch), 0);
}

} // namespace
