#include "sim/frame/Tls.h"
#include "support/cloud/CloudFixture.h"
#include "zcloud/CloudOrigins.h"
#include "zcloud/command/BaseZCloudCommand.h"

#include <QScopeGuard>
#include <QTcpSocket>

using namespace zcloud;
using test::Outcome;

namespace {

struct CommandTest : test::CloudFixture
{
    CommandTest() { log.allow("Command failed"); }

    void useCredentials()
    {
        account().zcloud.setUserId("jörg@home.example");
        account().zcloud.setPassword("a:b");
    }

    BaseZCloudCommand *command(const QUrl &url, CommandType type = CommandType::GET)
    {
        return new BaseZCloudCommand(&account().zcloud, url.toString(), type);
    }

    QUrl serve(const sim::HttpResponse &response)
    {
        for (const char *method : {"GET", "POST", "PUT", "DELETE"})
            cloud.server().route(method, "/thing", [response](auto &) { return response; });
        return cloud.server().url("/thing");
    }
};

TEST_F(CommandTest, SendsHeadersAndBodyAndLogsNeither)
{
    const QUrl url(serve({200, R"({"passkey":"open-sesame"})"}).toString() + "?key=open-sesame");
    auto *early = command(url);
    useCredentials();
    Outcome outcome(early->execute());
    ASSERT_EQ(outcome.wait(), "result");
    EXPECT_EQ(outcome.results[0].result, R"({"passkey":"open-sesame"})");
    RESTfulService::setUserAgent("Tamberu 1");
    Outcome(command(url, CommandType::DELETE)->execute()).wait();
    Outcome(command(url, CommandType::UPDATE)->send({{"word", "open-sesame"}})).wait();

    const auto requests = cloud.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].headers["authorization"], "Basic asO2cmdAaG9tZS5leGFtcGxlOmE6Yg==");
    EXPECT_EQ(requests[0].headers["accept"], "application/json");
    EXPECT_THAT(requests[0].headers["user-agent"].toStdString(),
                testing::MatchesRegex(R"(my-zumrak-v.+ \(Linux .+\))"));
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[1].headers["user-agent"], "Tamberu 1");
    EXPECT_EQ(requests[1].method + requests[1].body, "DELETE{}");
    EXPECT_EQ(requests[2].method + requests[2].body, R"(PUT{"word":"open-sesame"})");
    EXPECT_EQ(requests[2].headers["content-type"], "application/json");
    EXPECT_EQ(log.count("/thing status 200 length 25"), 3);
    EXPECT_EQ(log.count("sesame|Basic"), 0);
    settle();
}

TEST_F(CommandTest, EveryFailureBecomesAFault)
{
    Outcome withoutCredentials(command(serve({}))->execute());
    clock.advance(10ms);
    EXPECT_EQ(withoutCredentials.wait(), "authIsEmpty");
    EXPECT_TRUE(cloud.requests().isEmpty());

    useCredentials();
    EXPECT_EQ(Outcome(command(serve({201, "{}"}))->execute()).wait(), "201");
    EXPECT_EQ(Outcome(command(serve({200, QByteArray(2'000'000, ' ')}))->execute()).wait(), "IOErrorEvent");
    EXPECT_EQ(Outcome(command(QUrl("/password"))->execute()).wait(), "1");
    Outcome refused(
        command(serve({.status = 403, .headers = {{"x-zumrak-error", "first"}, {"X-Zumrak-Error", "last"}}}))
            ->execute());
    ASSERT_EQ(refused.wait(), "403");
    EXPECT_EQ(refused.faults[0].fault.rootCause, "last");
    cloud.setAway(true);
    EXPECT_EQ(Outcome(command(serve({}))->execute()).wait(), "IOErrorEvent");
}

TEST_F(CommandTest, ResendsWithGrowingPatienceAndThenGivesUp)
{
    useCredentials();
    cloud.setFault(sim::Fault::Silent);
    const std::pair<int, QList<std::chrono::seconds>> schedules[] = {
        {3, {60s, 120s, 240s, 300s, 300s}}, {1, {60s, 120s, 240s}}, {0, {60s, 120s}}};
    for (const auto &[tries, waits] : schedules) {
        qsizetype sendings = cloud.requests().size();
        Outcome outcome(command(serve({}))->send({}, tries));
        for (const auto wait : waits) {
            ++sendings;
            ASSERT_SOON(cloud.requests().size() == sendings);
            const qsizetype logged = log.count("/thing$");
            clock.advance(wait - 1ms);
            EXPECT_EQ(log.count("/thing$"), logged);
            EXPECT_FALSE(outcome.isSettled());
            clock.advance(1ms);
        }
        ASSERT_TRUE(outcome.isSettled());
        EXPECT_EQ(outcome.wait(), "timeout");
    }
}

TEST_F(CommandTest, OnlyTheAnswerToTheLatestSendingCounts)
{
    useCredentials();
    QList<QPointer<QTcpSocket>> waiting;
    cloud.server().routeRaw("GET", "/late", [&](auto &, QTcpSocket *socket) { waiting.append(socket); });
    Outcome outcome(command(cloud.server().url("/late"))->execute());
    ASSERT_SOON(waiting.size() == 1);
    waiting[0]->write(sim::HttpResponse{200, "old"}.toBytes().chopped(1));
    clock.advance(60s);
    ASSERT_SOON(waiting.size() == 2 && !waiting[0]);
    waiting[1]->write(sim::HttpResponse{200, "new"}.toBytes());

    ASSERT_EQ(outcome.wait(), "result");
    EXPECT_EQ(outcome.results[0].result, "new");
}

TEST_F(CommandTest, CredentialsAreOnlyForTheCloudsOrigins)
{
    set({{"cloud.access", "https://api.cloud.example/access"},
         {"cloud.origins", "https://files.cloud.example:8443, http://plain.cloud.example, http://127.0.0.10:8440"}});
    const std::pair<const char *, bool> cases[] = {
        {"https://api.cloud.example/users/1", true},
        {"HTTPS://API.cloud.example:443/", true},
        {"https://files.cloud.example:8443/x", true},
        {"http://127.0.0.10:8440/x", true},
        {"https://files.cloud.example/x", false},
        {"http://api.cloud.example/", false},
        {"http://plain.cloud.example/", false},
        {"https://api.cloud.example.evil.example/", false},
        {"https://api.cloud.example@evil.example/", false},
        {"http://127.0.0.11:8440/x", false},
        {"", false},
    };
    for (const auto &[url, allowed] : cases)
        EXPECT_EQ(CloudOrigins::mayReceiveCredentials(QUrl(url)), allowed) << url;
}

TEST_F(CommandTest, AForeignAddressGetsNothingEvenAlongARedirect)
{
    useCredentials();
    sim::HttpServer foreign(cloud); // it has no routes, so any request fails the test

    Outcome direct(command(foreign.url("/"))->execute());
    clock.advance(10ms);
    EXPECT_EQ(direct.wait(), "SecurityError");
    EXPECT_EQ(Outcome(command(serve(sim::HttpResponse::redirect(foreign.url("/").toString())))->execute()).wait(),
              "SecurityError");
    EXPECT_EQ(Outcome(command(serve(sim::HttpResponse::redirect("/check")))->execute()).wait(), "result");
}

TEST_F(CommandTest, TheCertificateMustBeTrusted)
{
    const QSslConfiguration tls = sim::selfSignedTls(cloud.address());
    cloud.server().setTls(tls);
    set(cloud.settings());
    EXPECT_EQ(Outcome(loginModel().login(sim::Cloud::USER_ID, sim::Cloud::PASSWORD)).wait(), "SecurityError");
    EXPECT_TRUE(cloud.requests().isEmpty());

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([original = trusting] { QSslConfiguration::setDefaultConfiguration(original); });
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    restart();
    signIn();
}

TEST_F(CommandTest, OnlyTheCloudsStatusesReachTheLoginState)
{
    struct PortalCommand : BaseCommand
    {
        PortalCommand(const QUrl &url, QObject *parent) : BaseCommand(url.toString(), CommandType::GET, parent) { }
        using BaseCommand::internal_send;
    };
    loginModel().startApp();
    signIn();
    ASSERT_SOON(loginModel().lanStatus() == LoginModel::LanStatus::ONLINE);

    for (const int status : {403, 500})
        Outcome((new PortalCommand(serve({status}), &cloud))->internal_send()).wait();
    for (const int status : {200, 400, 404, 415, 503})
        Outcome(command(serve({status}))->execute()).wait();
    EXPECT_EQ(loginModel().lanStatus(), LoginModel::LanStatus::ONLINE);
    EXPECT_TRUE(loginModel().isLoggedIn());

    Outcome(command(serve({204}))->execute()).wait();
    EXPECT_EQ(loginModel().lanStatus(), LoginModel::LanStatus::LAN_ONLY);
    EXPECT_TRUE(loginModel().isLoggedIn());

    EXPECT_EQ(Outcome(command(serve({403}))->execute()).wait(), "403");
    EXPECT_FALSE(loginModel().isLoggedIn());
}

} // namespace
