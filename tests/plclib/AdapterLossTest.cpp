/*
 * Checks what the manager does when its adapter falls silent, refuses connections or answers with
 * rubbish. Each test first lists the simulated network through the hallway adapter, then disturbs
 * that adapter and moves the test clock past the time limits. The errors collected by the fixture
 * must show one fault per loss, however many messages were open. Where discovery is disconnected,
 * the lost adapter can't be found again and hide the result.
 */
#include "PowerlineFixture.h"
#include "plclib/Limits.h"
#include "plclib/zhci/zHCIMessageController.h"

using namespace plclib;

namespace {

class AdapterLossTest : public test::PowerlineFixture
{
public:
    AdapterLossTest()
    {
        network.livingRoomHost.setFault(sim::Fault::Silent);
        QObject::connect(&host.zhci, &sim::HttpServer::requested, &context, [this] { ++requests; });
    }

    void list()
    {
        start();
        ASSERT_SOON(names().size() == 4);
        // Drops the requests made while listing, so a test counts only its own.
        requests = 0;
    }

    sim::AdapterHost &host = network.hallwayHost;
    int requests = 0;
};

TEST_F(AdapterLossTest, AnAdapterThatGoesSilentAndReturnsIsFoundAgain)
{
    list();
    host.setFault(sim::Fault::Silent);
    // More queries than there are connections to one host.
    for (int count = 0; count < 4; ++count)
        manager()->getDevices();
    ASSERT_SOON(requests >= 6);
    clock.advance(6s);
    // A later query must not prolong the wait: 6 s and 4 s make the 10 s after which the
    // unanswered ones count as a loss. All of them together give one error.
    manager()->getTxRatesForLocal(network.hallway.mac);
    clock.advance(4s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].isAdapterNotFound());
    EXPECT_FALSE(manager()->zHCIAdapterFound());

    host.setFault(sim::Fault::None);
    clock.advance(5s);
    ASSERT_SOON(names().size() == 4);
    // Would bring out a late timeout of the old queries, which must not be reported after the
    // adapter is back.
    clock.advance(2min);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(AdapterLossTest, ARecordThatAScreenHoldsFollowsTheNetworkToAnotherLocalAdapter)
{
    list();
    // Both records are held across the change of adapter. The commands below use these same
    // objects, which must neither go stale nor be replaced.
    const PLCDataPtr hallway = record(network.hallway);
    const PLCDataPtr livingRoom = record(network.livingRoom);
    host.setFault(sim::Fault::Silent);
    network.livingRoomHost.setFault(sim::Fault::None);
    manager()->getDevices();
    ASSERT_TRUE(clock.advanceUntil([] { return names().size() == 4; }, 20s));

    manager()->readGuestAccountInfo(livingRoom);
    ASSERT_SOON(livingRoom->guestAccountSSID() == network.livingRoom.guest->ssid);
    manager()->setUserString(hallway, "Porch");
    ASSERT_SOON(!successes.isEmpty());
    EXPECT_EQ(hallway->name(), "Porch");
}

TEST_F(AdapterLossTest, QueriesDoNotTimeOutInTheBackground)
{
    list();
    host.setFault(sim::Fault::Silent);
    manager()->getDevices();
    // With timers suspended, two minutes pass without the error that 10 s would otherwise bring.
    common::SuspendTimer::setActivated(false);
    clock.advance(2min);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AdapterLossTest, AChangeTimesOutThoughQueriesAreAnsweredAndALateSuccessStillCounts)
{
    list();
    holdChanges();
    manager()->setUserString(record(network.study), "Attic");
    manager()->getTxRatesForLocal(network.hallway.mac);
    // The rate query is answered while the rename hangs, so answers to queries must not restart
    // the time limit of a change.
    ASSERT_SOON(held.size() == 1 && record(network.study)->txRate() > 0);

    host.discovery.disconnect(&host);
    clock.advance(10s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].isAdapterNotFound());

    // The success arrives after its timeout was reported. The name is still taken over, but the
    // adapter does not count as found again.
    answerHeld(R"({"result": "OK"})");
    ASSERT_SOON(successes.size() == 1);
    EXPECT_EQ(names()[0], "Attic");
    EXPECT_FALSE(manager()->zHCIAdapterFound());
}

TEST_F(AdapterLossTest, AConnectionThatNeverEndsIsClosed)
{
    list();
    holdChanges();
    manager()->factoryResetNetwork();
    ASSERT_SOON(held.size() == 1);
    host.discovery.disconnect(&host);
    clock.advance(zHCIMessageController::MAX_EXCHANGE_TIME);
    // The held entry turns null once its connection is closed. The timeout and the closing
    // together are still one error.
    ASSERT_SOON(!held[0]);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(AdapterLossTest, AChangeThatCannotBeDeliveredIsOneFaultAndDropsTheAdapter)
{
    list();
    host.discovery.disconnect(&host);
    // Makes the next connection fail at once instead of hanging, so the error carries the
    // network's own message. The list on display stays as it was.
    host.zhci.close();
    manager()->leaveAVLN(record(network.study));
    ASSERT_SOON(!errors.isEmpty());
    EXPECT_EQ(errors[0].msg, "Fault : Connection refused");
    EXPECT_FALSE(manager()->zHCIAdapterFound());
    EXPECT_EQ(names().size(), 4);
    clock.advance(1min);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(AdapterLossTest, AnAdapterThatFailsEveryQueryDoesNotKeepTheSearchSpinning)
{
    const sim::HttpResponse failures[] = {{503}, {200, QByteArray(2 * MAX_ANSWER_SIZE, ' ')}};
    // Alternates by the number of requests between a 503 and an answer beyond the size limit.
    host.zhci.route("GET", "/", [&](const auto &) { return failures[requests % 2]; });
    start();
    ASSERT_SOON(errors.size() == 4);
    // Expects the wait to fail: after four errors there is a pause, and only
    // MIN_PAUSE_BETWEEN_SEARCHES later may requests go on.
    EXPECT_FALSE(test::waitUntil([this] { return requests > 4; }, 100ms));

    clock.advance(PLCManager::MIN_PAUSE_BETWEEN_SEARCHES);
    ASSERT_SOON(requests > 4);
}

TEST_F(AdapterLossTest, WithoutAnAdapterEveryCommandEndsInAnError)
{
    host.setFault(sim::Fault::Silent);
    start();
    const PLCDataPtr gone = PLCData::create();
    manager()->setUserString(gone, "Attic");
    manager()->setAVLNPassword("long enough");
    manager()->addRemote("ABCD");
    manager()->leaveAVLN(gone);
    manager()->factoryReset(gone);
    manager()->factoryResetNetwork();
    manager()->activateGuestAccount(true);
    // These are no commands at all.
    manager()->setAVLNPassword("");
    manager()->addRemote("");
    manager()->leaveAVLN(nullptr);

    // Nothing is reported from inside the calls; the errors come through the event loop. Seven
    // commands give seven errors, and the three calls with empty or null arguments give none.
    EXPECT_TRUE(errors.isEmpty());
    test::drainEvents();
    EXPECT_EQ(std::ranges::count_if(errors, &zHCIErrorEvent::isAdapterNotFound), 7);
    EXPECT_EQ(errors.size(), 7);
}

} // namespace
