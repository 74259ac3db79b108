#include "common/persistence/AppLocalStore.h"
#include "nativeextensions/system/System.h"
#include "support/cloud/CloudFixture.h"

using namespace zcloud;
using testing::ElementsAre;
namespace System = nativeextensions::System;

namespace {

struct PushEndpointTest : test::CloudFixture
{
    PushEndpointTest()
    {
        set("device.profile", "android-phone");
        common::AppLocalStore::save(PushNotificationsModel::TOKEN_KEY, "token-1");
    }

    static QJsonObject own(const QJsonObject &changes = {})
    {
        PushNotificationObject record{"GCM", System::deviceId(), System::deviceName(), "token-1", true};
        record.update(changes);
        return record.toJson();
    }

    /// The calls that have changed something since the last look.
    QStringList writes()
    {
        settle();
        QStringList lines;
        for (; _seen < cloud.requests().size(); ++_seen) {
            const sim::HttpRequest &request = cloud.requests()[_seen];
            if (request.method != "GET")
                lines.append(request.method + ' ' + request.path.split('/').last());
        }
        return lines;
    }

    QMap<QString, QJsonObject> &endpoints = cloud.account().pushEndpoints;

private:
    qsizetype _seen = 0;
};

TEST_F(PushEndpointTest, WritesOnlyWhatIsOutOfDate)
{
    const QJsonObject tablet = own({{"deviceId", "tablet"}, {"token", "token-2"}});
    const std::pair<QMap<QString, QJsonObject>, QStringList> cases[] = {
        {{}, {"POST endpoints"}},
        {{{"1", tablet}}, {"POST endpoints"}},
        {{{"1", own()}}, {}},
        {{{"1", own()}, {"2", own({{"active", false}})}}, {}},
        {{{"1", tablet}, {"2", own({{"active", false}})}}, {"PUT 2"}},
        {{{"1", own({{"token", "old"}})}}, {"PUT 1"}},
        {{{"1", own({{"name", "Old name"}})}}, {"PUT 1"}},
        {{{"1", tablet}, {"2", own({{"deviceId", "before the reset"}})}}, {"PUT 2"}},
    };
    for (const auto &[before, expected] : cases) {
        endpoints = before;
        signIn();
        EXPECT_EQ(writes(), expected);
        const QString id = endpoints.key(own());
        ASSERT_NE(id, "");

        loginModel().logout();
        EXPECT_THAT(writes(), ElementsAre("PUT " + id));
        EXPECT_EQ(endpoints[id], own({{"active", false}}));
    }
}

TEST_F(PushEndpointTest, ALogoutBeforeTheRecordWasReadDoesNotBlankIt)
{
    endpoints.insert("1", own());
    cloud.route("GET", "/endpoints/*", [this](auto &, auto &) {
        loginModel().logout();
        return sim::HttpResponse::json(own());
    });
    signIn();
    EXPECT_THAT(writes(), ElementsAre("PUT 1"));
    EXPECT_EQ(endpoints["1"], own({{"active", false}}));
}

TEST_F(PushEndpointTest, ALogoutBeforeTheAddressOfTheRecordIsKnownStillDisablesIt)
{
    cloud.route("POST", "/endpoints", [this](auto &, const sim::HttpRequest &request) {
        loginModel().logout();
        endpoints.insert("1", request.json());
        return sim::HttpResponse{200};
    });
    signIn();
    ASSERT_SOON(endpoints.value("1") == own({{"active", false}}));

    // The record of an earlier run, and the list is still on its way.
    endpoints["1"] = own();
    loginModel().afterLoginFunctions().prepend([this] {
        account().pushNotificationsModel.load();
        loginModel().logout();
        return nullptr;
    });
    loginModel().login(sim::Cloud::USER_ID, sim::Cloud::PASSWORD);
    ASSERT_SOON(endpoints["1"] == own({{"active", false}}));
}

TEST_F(PushEndpointTest, NothingIsWrittenWithoutAToken)
{
    common::AppLocalStore::remove(PushNotificationsModel::TOKEN_KEY);
    signIn();
    settle();
    loginModel().logout();
    EXPECT_THAT(writes(), ElementsAre());
}

TEST_F(PushEndpointTest, AFailedRegistrationIsRepeatedUntilTheLogout)
{
    log.expect("CreatePushNotificationCommand failed");
    cloud.route("POST", "/endpoints", [](auto &, auto &) { return sim::HttpResponse{400}; });
    signIn();
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(writes(), ElementsAre("POST endpoints"));
        clock.advance(10s);
    }
    writes();
    loginModel().logout();
    clock.advance(1min);
    EXPECT_THAT(writes(), ElementsAre());
}

TEST_F(PushEndpointTest, AFailedDisableIsRepeatedOnlyForItsOwnAccount)
{
    log.expect("UpdatePushNotificationCommand failed");
    endpoints.insert("1", own());
    cloud.route("PUT", "/endpoints/*", [](auto &, auto &) { return sim::HttpResponse{400}; });
    signIn();
    settle();
    account().pushNotificationsModel.disablePushNotification();
    settle();
    clock.advance(10s);
    EXPECT_THAT(writes(), ElementsAre("PUT 1", "PUT 1"));

    loginModel().logout();
    EXPECT_THAT(writes(), ElementsAre("PUT 1"));
    account().zcloud.setUserId(cloud.addAccount("kim@home.example", "kims-password").userId);
    account().zcloud.setPassword("kims-password");
    clock.advance(1min);
    EXPECT_THAT(writes(), ElementsAre());
}

} // namespace
