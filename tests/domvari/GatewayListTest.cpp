#include "GatewayFixture.h"

using namespace domvari;
using sim::HttpResponse;
using test::Outcome;
using testing::ElementsAre;
using Status = GatewayStatusModel::Status;

class GatewayListTest : public test::GatewayFixture
{
protected:
    qsizetype pollsAfter(std::chrono::seconds span)
    {
        const qsizetype before = cloud.requests("GET", "/gateways/status").size();
        clock.advance(span);
        settle();
        return cloud.requests("GET", "/gateways/status").size() - before;
    }
};

TEST_F(GatewayListTest, IsReadAgainOnlyWhenTheCloudsDateHasMovedOrByForce)
{
    EXPECT_EQ(Outcome(list().load()).wait(), "result") << "without an address there is nothing to do";
    load();
    const GatewayPtr first = gateway(LOCAL);

    EXPECT_EQ(Outcome(list().syncData()).wait(), "result");
    EXPECT_EQ(gateway(LOCAL), first);
    EXPECT_EQ(Outcome(list().forceRefresh()).wait(), "result");
    EXPECT_NE(gateway(LOCAL), first);
    EXPECT_EQ(gateway(OFFLINE)->gatewayStatusModel().status(), Status::Offline) << "carried over to the new record";

    gateways.records.clear();
    gateways.markChanged();
    EXPECT_EQ(Outcome(list().syncData()).wait(), "result");
    EXPECT_THAT(names(), ElementsAre());
    EXPECT_EQ(list().gatewayCount(), 0);
}

TEST_F(GatewayListTest, OverlappingLoadsEachSettleTheirOwnToken)
{
    load();
    Outcome first(list().forceRefresh());
    Outcome second(list().forceRefresh());
    EXPECT_EQ(first.wait(), "result");
    EXPECT_EQ(second.wait(), "result");
    EXPECT_EQ(names().size(), 3);
}

TEST_F(GatewayListTest, TakesOneObjectAsAListAndLeavesItselfAloneWithoutItems)
{
    load();
    answer("/dv/gateways", HttpResponse::json(QJsonObject{{"items", QJsonObject{{"href", hrefOf(REMOTE)}}}}));
    EXPECT_EQ(Outcome(list().forceRefresh()).wait(), "result");
    EXPECT_THAT(names(), ElementsAre("Lake cabin"));

    answer("/dv/gateways", {200, "{}"});
    EXPECT_EQ(Outcome(list().forceRefresh()).wait(), "result");
    EXPECT_THAT(names(), ElementsAre("Lake cabin"));
}

TEST_F(GatewayListTest, OneUnreadableGatewayKeepsTheOldListAndTheNextSyncTriesAgain)
{
    load();
    log.expect("Command failed");
    gateways.record(OFFLINE).name = "Shed";
    gateways.markChanged();
    answer(QString("/dv/gateways/%1/location").arg(REMOTE), {404});
    EXPECT_EQ(Outcome(list().syncData()).wait(), "404");
    EXPECT_EQ(names().last(), "Workshop");

    answer(QString("/dv/gateways/%1/location").arg(REMOTE), {200, "{}"});
    EXPECT_EQ(Outcome(list().syncData()).wait(), "result");
    EXPECT_EQ(names().last(), "Shed");
}

TEST_F(GatewayListTest, PollsTheStatusEveryThirtySecondsWhileItIsAllowedTo)
{
    load();
    gateways.record(REMOTE).status = "updating";
    EXPECT_EQ(pollsAfter(29s), 0);
    EXPECT_EQ(pollsAfter(1s), 1);
    EXPECT_EQ(gateway(REMOTE)->gatewayStatusModel().status(), Status::Update);

    zcloud::CloudSyncManager::instance()->setEnabled(false);
    EXPECT_EQ(pollsAfter(30s), 0);
    zcloud::CloudSyncManager::instance()->setEnabled(true);
    list().setCheckGatewayStatus(false);
    EXPECT_EQ(pollsAfter(30s), 0);
}

TEST_F(GatewayListTest, PassesOverStatusItemsThatAreIncompleteOrForStrangers)
{
    const QJsonArray items{QJsonObject{{"gatewayId", LOCAL}, {"status", "off"}},
                           QJsonObject{{"gatewayId", "9"}, {"href", "x"}, {"status", "off"}},
                           QJsonObject{{"gatewayId", REMOTE}, {"href", "x"}, {"disabled", true}}, "nonsense"};
    answer("/dv/gateways/status", HttpResponse::json(QJsonObject{{"items", items}}));
    load();

    EXPECT_EQ(gateway(LOCAL)->gatewayStatusModel().status(), Status::Unknown);
    EXPECT_EQ(gateway(REMOTE)->gatewayStatusModel().values(),
              (GatewayStatusModel::Values{REMOTE, Status::Unknown, true}));
    EXPECT_FALSE(GatewayStatusCache::getInstance()->gatewayStatus("9"));
}
