#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "support/cloud/CloudFixture.h"
#include "zcloud/CloudSyncManager.h"

using zcloud::CloudSyncManager;

namespace {

struct List : QObject, zcloud::ICloudSync
{
    explicit List(const QString &name) { setObjectName(name); }
    QString uniqueName() const override { return objectName(); }
    common::Token syncData() override
    {
        ++syncs;
        if (objectName() == "broken")
            throw std::runtime_error("out of order");
        return common::AsyncTokenCacheResponse::succeeded();
    }

    int syncs = 0;
};

struct CloudSyncTest : test::CloudFixture
{
    static CloudSyncManager &manager() { return *CloudSyncManager::instance(); }

    List cams{"cams"};
    List gateways{"gateways"};
};

TEST_F(CloudSyncTest, SyncsAtLoginAndEveryTwoMinutesWhileEnabled)
{
    log.expect("out of order");
    account();
    List broken("broken");
    manager().sync(&broken);
    manager().sync(&cams);
    manager().setEnabled(true);
    EXPECT_EQ(cams.syncs, 0);

    signIn();
    settle();
    manager().sync(&gateways);
    clock.advance(119s);
    EXPECT_EQ(std::pair(cams.syncs, gateways.syncs), std::pair(1, 0));
    clock.advance(1s);
    EXPECT_EQ(std::pair(cams.syncs, gateways.syncs), std::pair(2, 1));

    manager().setEnabled(false);
    clock.advance(10min);
    manager().setEnabled(true);
    EXPECT_EQ(cams.syncs, 3);

    loginModel().logout();
    clock.advance(10min);
    EXPECT_EQ(cams.syncs, 3);
}

TEST_F(CloudSyncTest, TheDatesSurviveARestartAndTheFlagsDoNot)
{
    manager().sync(&cams);
    manager().sync(&gateways);
    manager().setSynchronized("cams", true);
    manager().setLastChanged("cams", clock.now());
    manager().setLastChanged("unknown", clock.now());
    EXPECT_TRUE(manager().isSynchronized("cams"));
    EXPECT_FALSE(manager().getLastChanged("gateways").isValid());

    restart();
    EXPECT_EQ(manager().getLastChanged("cams"), clock.now());
    EXPECT_FALSE(manager().isSynchronized("cams"));
    EXPECT_EQ(manager().getLastChanged("gateways"), CloudSyncManager::EMPTY_DATE);
    EXPECT_FALSE(manager().getLastChanged("unknown").isValid());

    manager().sync(&cams);
    signIn();
    EXPECT_EQ(std::pair(cams.syncs, gateways.syncs), std::pair(1, 0));
}

TEST(SyncStateTest, ARecordRemembersWhatTheCloudStillHasToHear)
{
    using enum CloudSyncManager::State;
    const std::array<CloudSyncManager::State, 4> rows[] = {
        // before, after an insert, an update, a delete
        {NONE, INSERT, UPDATE, DELETE}, {INSERT, INSERT, INSERT, DELETE_DONE}, {UPDATE, INSERT, UPDATE, DELETE},
        {DELETE, UPDATE, UPDATE, NONE}, {DELETE_DONE, INSERT, UPDATE, DELETE},
    };
    for (const auto &row : rows) {
        EXPECT_THAT(row,
                    testing::ElementsAre(row[0], CloudSyncManager::stateInsert(row[0]),
                                         CloudSyncManager::stateUpdate(row[0]), CloudSyncManager::stateDelete(row[0])));
    }
}

} // namespace
