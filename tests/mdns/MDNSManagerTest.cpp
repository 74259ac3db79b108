/*
 * Covers how the manager asks the network for web services, merges the answers into entries by
 * host, and lets them expire. Most tests pass messages straight to receive and move the clock by
 * hand, so that intervals can be checked to the millisecond; a few use real sockets and a
 * responder in a process of its own. The last two turn to a single entry, which finds out the
 * serial number of the gateway behind it.
 */
#include "mdns/MDNSManager.h"

#include "Messages.h"
#include "mdns/DNSResponse.h"
#include "sim/gateways/Gateway.h"
#include "support/Fixture.h"

#include <QProcess>
#include <QSignalSpy>

using namespace mdns;
using namespace test::dns;
using testing::ElementsAre;

class MDNSManagerTest : public test::Fixture
{
protected:
    QStringList ids() const
    {
        QStringList list;
        for (const DNSEntry *entry : manager->entries())
            list.append(entry->id());
        return list;
    }

    MDNSManager *manager = MDNSManager::getInstance();
    QSignalSpy changes{manager, &MDNSManager::entriesChanged};
};

TEST_F(MDNSManagerTest, FindsTheServiceOfAnIndependentResponder)
{
    QProcess responder;
    responder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    responder.start("/usr/bin/python3", {test::sourceFolder().filePath("tests/mdns/responder.py")});
    // The responder's first output shows that it is running; a question sent earlier could go
    // unheard.
    ASSERT_TRUE(responder.waitForReadyRead());

    manager->start();

    ASSERT_SOON(ids().contains("radio.local"));
    EXPECT_EQ(manager->entries().first()->name(), "Kitchen radio._http._tcp.local");
    EXPECT_THAT(manager->entries().first()->addresses(), ElementsAre("127.0.0.77"));
    // Closing its input tells the responder to end, and the wait makes sure that it has.
    responder.closeWriteChannel();
    EXPECT_TRUE(responder.waitForFinished());
}

TEST_F(MDNSManagerTest, AsksOnceAtTheStartAndThenEveryTenSecondsUntilStopped)
{
    sim::Device listener("listener", QHostAddress("127.0.0.59"));
    sim::UdpPort port(listener, 5353);
    port.hear(QHostAddress("224.0.0.251"));
    QByteArrayList queries;
    QObject::connect(&port, &sim::UdpPort::received, [&](const QByteArray &query) { queries.append(query.toHex()); });

    manager->start();
    // A second start must neither ask again nor add a second timer, so one query is expected up to
    // 9999 ms and the next at 10 seconds.
    manager->start();
    clock.advance(9999ms);
    ASSERT_SOON(!queries.isEmpty());
    EXPECT_THAT(queries, ElementsAre("000000000001000000000000055f68747470045f746370056c6f63616c00000c0001"));
    clock.advance(1ms);
    ASSERT_SOON(queries.size() == 2);

    // Gives the manager an entry, so that the empty list at the end shows that stopping clears it.
    manager->receive(answers({srv("a", "one.local")}));
    manager->stop();
    clock.advance(60s);
    EXPECT_EQ(queries.size(), 2);
    EXPECT_THAT(ids(), ElementsAre());
}

TEST_F(MDNSManagerTest, MergesAnswersByHostAndTellsOnlyOfRealChanges)
{
    // Two services in one message make one entry: the last one gives name and host, and the
    // addresses of both are collected. Receiving the same message twice counts as one change.
    const QByteArray first = answers({srv("a", "one.local"), a("10.0.0.1"), srv("b", "two.local"), a("10.0.0.2")});
    manager->receive(first);
    manager->receive(first);
    ASSERT_THAT(ids(), ElementsAre("two.local"));
    EXPECT_EQ(manager->entries()[0]->name(), "b");
    EXPECT_THAT(manager->entries()[0]->addresses(), ElementsAre("10.0.0.1", "10.0.0.2"));
    EXPECT_EQ(changes.size(), 1);

    // A new message replaces the addresses of its host and does not add to them.
    manager->receive(answers({srv("b", "two.local"), a("10.0.0.3")}));
    EXPECT_THAT(manager->entries()[0]->addresses(), ElementsAre("10.0.0.3"));
    manager->receive(answers({a("10.0.0.4")}));
    manager->receive("no DNS at all");
    EXPECT_THAT(ids(), ElementsAre("two.local", "")) << "all that names no host is one entry";
}

TEST_F(MDNSManagerTest, DropsEntriesAtTheFirstTickAfterThirtySilentSeconds)
{
    manager->start();
    for (const char *host : {"one", "two", "three"})
        manager->receive(answers({srv("a", host)}));
    // At 30 seconds the entries have been silent for just the limit and are kept. Only two is
    // renewed, so the tick at 40 seconds drops the others, with a single signal for both.
    clock.advance(30s);
    EXPECT_EQ(ids().size(), 3);

    manager->receive(answers({srv("a", "two")}));
    changes.clear();
    clock.advance(10s);
    EXPECT_THAT(ids(), ElementsAre("two"));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(MDNSManagerTest, AnAddressCountsAsAnnouncedForTheTimeOutAfterAMessageLastNamedIt)
{
    manager->receive(answers({srv("a", "one.local"), a("10.0.0.1")}));
    clock.advance(5s);
    manager->receive(answers({srv("a", "one.local"), a("10.0.0.2")}));
    // The entry lists only the addresses of its latest message, while the announcement of each
    // address is remembered on its own.
    EXPECT_FALSE(manager->isListed("10.0.0.1"));
    EXPECT_TRUE(manager->isAnnounced("10.0.0.1")) << "another host may speak for the same name";

    clock.advance(MDNSManager::TIMEOUT - 5s);
    EXPECT_TRUE(manager->isAnnounced("10.0.0.1"));
    clock.advance(1ms);
    EXPECT_FALSE(manager->isAnnounced("10.0.0.1"));
    EXPECT_TRUE(manager->isAnnounced("10.0.0.2"));
    EXPECT_FALSE(manager->isAnnounced("10.0.0.3"));
}

TEST_F(MDNSManagerTest, AFloodOfNamesDoesNotPushOutWhatIsKnown)
{
    // Goes 50 hosts beyond the limit. The newcomers are turned away and the oldest entry, 0, stays
    // first.
    for (int host = 0; host < MDNSManager::MAX_ENTRIES + 50; ++host)
        manager->receive(answers({srv("a", QByteArray::number(host))}));
    EXPECT_EQ(ids().size(), MDNSManager::MAX_ENTRIES);
    EXPECT_EQ(ids().first(), "0");
}

TEST_F(MDNSManagerTest, IdentifiesAGatewayAtTheAddressThatAnswers)
{
    sim::Gateway gateway("gateway", QHostAddress("127.0.0.50"),
                         {.serialNumber = "0090071992547409931", .title = "Hall"});
    // The first advertised address is not the one the gateway listens on, so the entry has to
    // settle on the one that replies.
    gateway.advertisedAddresses.prepend(QHostAddress("127.0.0.58"));
    manager->start();
    ASSERT_SOON(!ids().isEmpty());

    common::ZhciDAO zhci;
    DNSEntry entry;
    // Works on a copy, so the lookup does not depend on how long the manager keeps its own entry.
    entry.copyPropertiersFrom(*manager->entries().first());
    entry.loadSerialNumber(zhci);

    ASSERT_SOON(!entry.address().isEmpty());
    EXPECT_EQ(entry.address(), "http://127.0.0.50");
    // Leading zeros are dropped, but the digits must stay exact: the number is above 2^53, where a
    // double would round it.
    EXPECT_EQ(entry.serialNumber(), "90071992547409931");
    EXPECT_EQ(DNSEntry::serialNumberOf("12a"), "");
}

TEST_F(MDNSManagerTest, LooksUpNoAddressBeyondTheLocalLink)
{
    common::ZhciDAO zhci;
    DNSEntry entry(DNSResponse::parse(answers({srv("a", "far.local"), a("203.0.113.9")})));
    // A null result means that no request was started for the address.
    EXPECT_EQ(entry.loadSerialNumber(zhci), nullptr);
}
