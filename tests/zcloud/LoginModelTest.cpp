#include "common/persistence/AppLocalStore.h"
#include "common/utils/MobileConnectionManager.h"
#include "support/cloud/CloudFixture.h"

#include <QTcpSocket>

using namespace zcloud;
using common::MobileConnectionManager;
using test::Outcome;
using State = LoginModel::LoginState;

namespace {

constexpr auto USER_ID = sim::Cloud::USER_ID;
constexpr auto PASSWORD = sim::Cloud::PASSWORD;

struct LoginModelTest : test::CloudFixture
{
    LoginModelTest() { log.allow("Command failed"); }

    void signInAndRestart()
    {
        signIn();
        settle();
        restart();
    }

    /// Starts a login whose access call waits for the test to answer it.
    QTcpSocket *heldLogin(const QString &userId, const QString &password)
    {
        QTcpSocket *held = nullptr;
        cloud.server().routeRaw("GET", "/held", [&](auto &, QTcpSocket *socket) { held = socket; });
        const QString href = account().accessModel.href();
        account().accessModel.setHref(cloud.server().url("/held").toString());
        loginModel().login(userId, password);
        account().accessModel.setHref(href);
        EXPECT_TRUE(test::waitUntil([&] { return held != nullptr; }));
        return held;
    }
};

TEST_F(LoginModelTest, ALoginReadsBothDocumentsAndStoresTheCredentials)
{
    cloud.link("cams", "/cams");
    QString camsAfterLogin;
    loginModel().afterLoginFunctions().append([&] {
        camsAfterLogin = account().userModel.hrefCams();
        return nullptr;
    });
    signIn();
    settle();

    EXPECT_TRUE(loginModel().isLoggedIn());
    EXPECT_FALSE(loginModel().showLoginView());
    EXPECT_EQ(loginModel().loginState(), State::FORM);
    EXPECT_EQ(account().userModel.zumrakId(), USER_ID);
    EXPECT_EQ(account().userModel.firstname(), "Robin");
    EXPECT_EQ(camsAfterLogin, cloud.href(cloud.account(), "/cams"));
    EXPECT_EQ(account().userModel.hrefSessions(), "");

    restart();
    EXPECT_EQ(account().zcloud.credentials(), (Credentials{USER_ID, PASSWORD}));
    EXPECT_EQ(account().zcloud.uuid(), cloud.account().uuid);
}

TEST_F(LoginModelTest, AnUnusableAccessDocumentFailsTheLogin)
{
    const std::pair<QByteArray, QString> cases[] = {
        {" \n", "access denied"}, {"<html>", "not JSON"}, {"[]", "not a JSON object"}, {R"({"href":5})", "no user"}};
    for (const auto &[body, message] : cases) {
        cloud.server().route("GET", "/access", [body = body](auto &) { return sim::HttpResponse{200, body}; });
        QSignalSpy reported(&loginModel(), &LoginModel::fault);
        Outcome outcome(loginModel().login(USER_ID, PASSWORD));
        ASSERT_TRUE(outcome.wait().startsWith("error"));
        EXPECT_TRUE(outcome.faults[0].fault.message.contains(message)) << body.constData();
        EXPECT_EQ(reported.count(), 1);
        EXPECT_TRUE(loginModel().showLoginView());
        EXPECT_TRUE(Credentials::stored().isEmpty());
    }
}

TEST_F(LoginModelTest, StoredCredentialsOpenTheApplicationEvenWithoutANetwork)
{
    signInAndRestart();
    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::OFF);
    loginModel().startApp();

    EXPECT_EQ(loginModel().loginState(), State::FORM);
    EXPECT_FALSE(loginModel().showLoginView());
    EXPECT_FALSE(loginModel().isLoggedIn());
}

TEST_F(LoginModelTest, AnAutomaticLoginThatMeetsTroubleIsTriedAgain)
{
    signInAndRestart();
    cloud.setFault(sim::Fault::Garbled);
    QSignalSpy failed(&loginModel(), &LoginModel::fault);
    loginModel().startApp();
    ASSERT_SOON(failed.count() == 1);
    EXPECT_FALSE(loginModel().showLoginView());

    cloud.setFault(sim::Fault::None);
    clock.advance(60s);
    ASSERT_SOON(loginModel().isLoggedIn());
}

TEST_F(LoginModelTest, TypedCredentialsDoNotOpenTheApplication)
{
    cloud.setAway(true);
    loginModel().startApp();
    EXPECT_EQ(Outcome(loginModel().login("anybody@home.example", "anything")).wait(), "IOErrorEvent");
    clock.advance(60s);
    EXPECT_TRUE(loginModel().showLoginView());
}

TEST_F(LoginModelTest, RefusedCredentialsNoLongerOpenTheApplication)
{
    signInAndRestart();
    cloud.account().password = "changed elsewhere";
    loginModel().startApp();
    EXPECT_FALSE(loginModel().showLoginView());
    ASSERT_SOON(loginModel().showLoginView());

    loginModel().maybeOffline();
    EXPECT_TRUE(loginModel().showLoginView());
    cloud.setAway(true);
    restart();
    loginModel().startApp();
    EXPECT_TRUE(loginModel().showLoginView());
}

TEST_F(LoginModelTest, AnOvertakenLoginChangesNothing)
{
    const sim::Account &other = cloud.addAccount("kim@home.example", "kims-password");
    const auto accepted = sim::HttpResponse::json(QJsonObject{{"uuid", other.uuid}, {"href", cloud.href(other)}});

    for (const sim::HttpResponse &late : {accepted, sim::HttpResponse{403}}) {
        QTcpSocket *first = heldLogin(other.userId, other.password);
        signIn();
        first->write(late.toBytes());
        settle();
        EXPECT_TRUE(loginModel().isLoggedIn());
        EXPECT_EQ(Credentials::stored(), (Credentials{USER_ID, PASSWORD}));
        EXPECT_EQ(account().zcloud.uuid(), cloud.account().uuid);
        EXPECT_EQ(account().userModel.href(), cloud.href(cloud.account()));
        loginModel().logout();
    }

    QTcpSocket *beforeLogout = heldLogin(other.userId, other.password);
    loginModel().logout();
    beforeLogout->write(accepted.toBytes());
    settle();
    EXPECT_FALSE(loginModel().isLoggedIn());
    EXPECT_TRUE(Credentials::stored().isEmpty());
}

TEST_F(LoginModelTest, ALogoutLendsTheCredentialsToItsFirstStepAndKeepsOnlyTheUserId)
{
    signIn();
    settle();
    QList<common::Token> calls;
    const common::Step call = [&] { return calls.emplaceBack(account().userModel.load()); };
    loginModel().beforeLogoutFunctions() = {call, call};
    QSignalSpy loggedOut(&loginModel(), &LoginModel::logoutEvent);

    loginModel().logout();

    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_TRUE(loginModel().showLoginView());
    EXPECT_EQ(Credentials::stored(), (Credentials{USER_ID, {}}));
    ASSERT_SOON(calls.size() == 2);
    clock.advance(10ms);
    EXPECT_EQ(Outcome(calls[1]).wait(), "authIsEmpty");
    EXPECT_EQ(cloud.requests("GET", cloud.account().uuid.toUtf8()).size(), 2);

    loginModel().logout();
    EXPECT_EQ(loggedOut.count(), 2);
    EXPECT_EQ(calls.size(), 2);
}

TEST_F(LoginModelTest, OnlyAnAcceptedPasswordReplacesTheStoredOne)
{
    signIn();
    Outcome(account().userModel.changePasswort("short")).wait();
    EXPECT_EQ(Credentials::stored().password, PASSWORD);

    account().userModel.changePasswort("nobody waits for this");
    settle();
    EXPECT_EQ(Credentials::stored().password, "nobody waits for this");
    EXPECT_EQ(Outcome(account().userModel.load()).wait(), "result");
}

TEST_F(LoginModelTest, ACallThatCrossesAChangeOfPasswordSignsNobodyOut)
{
    signIn();
    settle();
    QTcpSocket *held = nullptr;
    cloud.server().routeRaw("PUT", QUrl(cloud.href(cloud.account(), "/password")).path(),
                            [&](auto &, QTcpSocket *socket) { held = socket; });
    account().userModel.changePasswort("morning-dew-11");
    ASSERT_SOON(held);
    cloud.account().password = "morning-dew-11";
    EXPECT_EQ(Outcome(account().userModel.load()).wait(), "403");

    held->write(sim::HttpResponse::json(QJsonObject{{"success", true}}).toBytes());
    settle();
    EXPECT_TRUE(loginModel().isLoggedIn());
    EXPECT_EQ(Credentials::stored().password, "morning-dew-11");
}

} // namespace
