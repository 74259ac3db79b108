#include "common/utils/MobileConnectionManager.h"
#include "support/cloud/CloudFixture.h"

using common::LanOnlyDetectionDAO;
using common::MobileConnectionManager;
using testing::ElementsAre;
using enum LanOnlyDetectionDAO::Status;

namespace {

struct OnlineDetectionTest : test::CloudFixture
{
    LanOnlyDetectionDAO &detection() { return account().lanOnlyDetectionDAO; }
    void listen(QList<LanOnlyDetectionDAO::Status> &reports)
    {
        detection().addListener(&cloud, [&reports](const auto &event) { reports.append(event.status); });
    }
    qsizetype pings() const { return cloud.requests("GET", "/check").size(); }

    QList<LanOnlyDetectionDAO::Status> heard;
};

TEST_F(OnlineDetectionTest, PingsUntilAnyAnswerComesAndAgainAfterADoubt)
{
    cloud.setFault(sim::Fault::Refusing);
    listen(heard);
    ASSERT_SOON(detection().status() == ONLINE);
    EXPECT_THAT(heard, ElementsAre(LAN_ONLY, LAN_ONLY, LAN_ONLY, ONLINE));
    EXPECT_EQ(cloud.requests().first().query()["t"], QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_EQ(detection().statusInfo(), "active: true | connection type: CONN_WIFI | ");

    heard.clear();
    listen(heard);
    clock.advance(5min);
    EXPECT_TRUE(heard.isEmpty());

    detection().changeOnlineStatus(false);
    EXPECT_THAT(heard, ElementsAre(LAN_ONLY, LAN_ONLY));
    clock.advance(60s);
    ASSERT_SOON(detection().status() == ONLINE);
    EXPECT_EQ(pings(), 2);
}

TEST_F(OnlineDetectionTest, AnUnansweredPingIsRepeatedAtTheConfiguredPace)
{
    set({{"cloud.checkInterval", "30000"}, {"cloud.checkTimeout", "2000"}});
    cloud.setFault(sim::Fault::Slow);
    listen(heard);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_SOON(pings() == round);
        clock.advance(30s);
    }
    EXPECT_THAT(heard, testing::Each(LAN_ONLY));
}

TEST_F(OnlineDetectionTest, AShortLossOfTheConnectionNeedsNoNewPing)
{
    listen(heard);
    ASSERT_SOON(detection().status() == ONLINE);
    heard.clear();

    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::OFF);
    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::MOBILE);
    EXPECT_THAT(heard, ElementsAre(OFFLINE, ONLINE));

    detection().removeListener(&cloud);
    detection().changeOnlineStatus(false);
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(detection().statusInfo(), "active: false | connection type: CONN_MOBILE | ");
}

} // namespace
