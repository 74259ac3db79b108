/*
 * Runs the gateway, status, session and IPv4 models against simulated servers and compares what
 * each command leaves in the models, the secure store and the log. A test usually alters what the
 * servers will answer, calls load() to fill the application's models, and then sends commands of
 * its own. Commands return a token; Outcome waits for it and gives its end as text, such as
 * "result" or "403". Because the models read the servers only on request, changed answers have to
 * be in place before the call that fetches them.
 */
#include "GatewayFixture.h"
#include "domvari/model/PyrelinkGatewayModel.h"
#include "domvari/persistence/GatewaySecrets.h"

using namespace domvari;
using sim::HttpResponse;
using test::Outcome;
using testing::ElementsAre;
using GatewayRecordTest = test::GatewayFixture;

TEST_F(GatewayRecordTest, TakesItsNameFromItsLocationAndKeepsItsPasskeyInTheSecureStore)
{
    set("gateway.localLogin", "guest");
    // A name of one blank counts as no name, so "Domvari 0202" is expected in its place. The empty
    // house number must not leave a trailing blank after "Am Ufer".
    gateways.record(REMOTE).location.insert("name", " ");
    gateways.record(REMOTE).location.insert("houseno", "");
    load();

    EXPECT_THAT(names(), ElementsAre("Town house", "Domvari 0202", "Workshop"));
    EXPECT_EQ(gateway(LOCAL)->locationAddress()->streetAndNo(), "Lindenweg 12");
    EXPECT_EQ(gateway(LOCAL)->locationAddress()->countryZipCity(), "DE 01234 Mühlbach");
    EXPECT_EQ(gateway(REMOTE)->locationAddress()->streetAndNo(), "Am Ufer");
    EXPECT_EQ(gateway(REMOTE)->role(), DomvariGatewayModel::ROLE_USER);
    EXPECT_EQ(gateway(LOCAL)->document().localLogin, "guest");
    EXPECT_EQ(GatewaySecrets::passkey(LOCAL), "passkey-amber-fern");

    // The store follows the cloud in both directions: when a record arrives without a passkey, the
    // one stored earlier has to go.
    gateways.record(LOCAL).passkey.clear();
    ASSERT_EQ(Outcome(gateway(LOCAL)->load()).wait(), "result");
    EXPECT_EQ(GatewaySecrets::passkey(LOCAL), "");
}

TEST_F(GatewayRecordTest, ASparseDocumentIsFilledInAndAnUnreadableOneChangesNothing)
{
    load();
    DomvariGatewayModel record(model().daos());
    record.setHref(hrefOf("77"));

    // The answer's id is empty, so 77 can only have come from the href.
    answer("/dv/gateways/77", {200, R"({"gatewayId": ""})"});
    ASSERT_EQ(Outcome(record.load()).wait(), "result");
    EXPECT_EQ(record.gatewayId(), "77");
    EXPECT_FALSE(record.externalAccess());

    // This id is 2^53 + 1, the first whole number that a double cannot hold. Read as a double it
    // would end in 992, so the digits have to be kept exactly.
    answer("/dv/gateways/77", {200, R"({"gatewayId": 9007199254740993})"});
    ASSERT_EQ(Outcome(record.load()).wait(), "result");
    EXPECT_EQ(record.gatewayId(), "9007199254740993");

    // Status 200 with an empty body is still an error, and the id from the answer before must
    // survive it.
    log.expect("Command failed");
    answer("/dv/gateways/77", {200, ""});
    EXPECT_TRUE(Outcome(record.load()).wait().startsWith("error"));
    EXPECT_EQ(record.gatewayId(), "9007199254740993");
}

TEST_F(GatewayRecordTest, TheRemoteAddressFollowsTheStartPageAndComesWithASession)
{
    load();
    const GatewayPtr remote = gateway(REMOTE);
    ASSERT_EQ(Outcome(remote->loadUrl()).wait(), "result");
    EXPECT_TRUE(remote->indexUrl.contains("/light.html"));
    // The start page is static and belongs to no single record, so the address is fetched again to
    // see the new page in it.
    DomvariGatewayModel::setStartPage(DomvariGatewayModel::StartPage::Full);
    ASSERT_EQ(Outcome(remote->loadUrl()).wait(), "result");
    EXPECT_TRUE(remote->indexUrl.contains("/index.html"));

    EXPECT_EQ(Outcome(services().sessionDAO.extendSession(*remote->apiSessionModel())).wait(), "result");
    EXPECT_EQ(Outcome(remote->apiSessionModel()->closeSession()).wait(), "result");
    // Two calls of loadUrl() have led to one session: the second address has to reuse the session
    // of the first.
    EXPECT_THAT(gateways.sessions, ElementsAre("api-session-1"));
    EXPECT_EQ(log.count("api-session|passkey-"), 0);

    SessionModel session(model().daos());
    session.setHref(model().hrefSessions);
    // Without a session id there is nothing to close, and the caller gets a null token, not a
    // failed one.
    EXPECT_EQ(session.closeSession(), nullptr);
    ASSERT_EQ(Outcome(session.load()).wait(), "result");
    EXPECT_EQ(session.sessionId, gateways.sessions.last());
}

TEST_F(GatewayRecordTest, AStatusCanBeReadByItself)
{
    load();
    GatewayStatusModel status(model().daos());
    // The status has an address below that of its gateway, so it is read without loading the
    // gateway's record again.
    status.setHref(hrefOf(OFFLINE) + "/status");
    ASSERT_EQ(Outcome(status.load()).wait(), "result");
    EXPECT_EQ(status.values(), (GatewayStatusModel::Values{OFFLINE, GatewayStatusModel::Status::Offline, true}));
}

TEST_F(GatewayRecordTest, ThePortalsRefusalIsTheGatewaysErrorAndSignsNobodyOut)
{
    load();
    findLocalGateway();
    ASSERT_EQ(Outcome(gateway(LOCAL)->localLoginGateway()).wait(), "result");
    EXPECT_EQ(gateway(LOCAL)->localUrlWithSecurityToken, "http://127.0.0.50:8880/light.html?token=portal-token-1");

    log.allow("LoginLocalGatewayCommand failed|A result could not be used");
    // Only the gateway's own passkey changes; the application still holds the one from the cloud.
    // The 403 therefore comes from the portal and must not be mistaken for an end of the cloud
    // sign-in.
    gateways.local.identity.passkey = "another";
    EXPECT_EQ(Outcome(gateway(LOCAL)->localLoginGateway()).wait(), "403");
    EXPECT_TRUE(gateway(LOCAL)->errorString().contains("refused the sign-in"));
    EXPECT_TRUE(loginModel().isLoggedIn());

    gateways.local.portal.route("GET", "/zhlp/portal/light", [](const auto &) { return HttpResponse::html("Hello"); });
    EXPECT_TRUE(Outcome(gateway(LOCAL)->localLoginGateway()).wait().startsWith("error"));
}

TEST_F(GatewayRecordTest, ThePasskeyNeverLeavesTheLocalLink)
{
    load();
    // This address lies outside the private ranges. The fault expected below is the application's
    // own refusal, not a failed connection.
    gateway(LOCAL)->init({{"localAddress", "http://203.0.113.9"}});
    Outcome login(gateway(LOCAL)->localLoginGateway());
    clock.advance(10ms);
    EXPECT_EQ(login.wait(), common::Fault::SECURITY_ERROR);
}

TEST_F(GatewayRecordTest, ALocalAddressBringsTheLedAndIPv4Settings)
{
    gateways.local.values["LedsAndButtons/Leds.AlwaysOff"] = "yes";
    load();
    findLocalGateway();
    DHCPModel *ipv4 = gateway(LOCAL)->dhcpModel();
    EXPECT_EQ(ipv4->settings(),
              (DHCPModel::Settings{true, "127.0.0.50", "255.255.255.0", "192.168.0.1", "192.168.0.2"}));
    // Loaded values are the state that later edits are compared with, so loading alone must not
    // count as a change.
    EXPECT_FALSE(ipv4->dataChanged());
    ASSERT_SOON(gateway(LOCAL)->statusLEDsOff());
    EXPECT_FALSE(gateway(LOCAL)->otherChanged());

    gateways.local.values["Network/Management.Type"] = "static";
    gateways.local.values["Network/Management.V4.PrefixLength"] = "33";
    ASSERT_EQ(Outcome(ipv4->load("http://127.0.0.50")).wait(), "result");
    EXPECT_EQ(ipv4->settings(), (DHCPModel::Settings{false, "192.168.0.249", "", "192.168.0.1", "192.168.0.2"}));

    log.expect("has no result");
    // The body is valid JSON but lacks a result. The failure also takes back isLoaded(), which the
    // earlier success had set.
    gateways.local.zhci.route("GET", "/", [](const auto &) { return HttpResponse{200, "{}"}; });
    EXPECT_NE(Outcome(ipv4->load("http://127.0.0.50")).wait(), "result");
    EXPECT_FALSE(ipv4->isLoaded());
    EXPECT_TRUE(ipv4->hasLoadFailed());
    // The token is kept so that the state between request and answer can be seen: the new attempt
    // clears the failure at once, before its own outcome is known.
    Outcome again(ipv4->load("http://127.0.0.50"));
    EXPECT_FALSE(ipv4->hasLoadFailed()) << "while it asks again";
    EXPECT_NE(again.wait(), "result");
}

TEST_F(GatewayRecordTest, AllWhoWaitForNewIPv4SettingsAreAnsweredTenSecondsAfterTheFirst)
{
    DHCPModel ipv4(services().zhciDAO);
    const Outcome first(ipv4.wait());
    clock.advance(9999ms);
    // The second caller joins the period that the first began, so it waits 1 ms and not ten
    // seconds. A call after the period has ended begins a new one.
    const Outcome second(ipv4.wait());
    EXPECT_FALSE(first.isSettled());
    clock.advance(1ms);
    EXPECT_TRUE(first.isSettled() && second.isSettled());
    EXPECT_FALSE(Outcome(ipv4.wait()).isSettled());
}

TEST_F(GatewayRecordTest, AGatewayOfTheSecondFamilyIsAddressedWithinItsSession)
{
    EXPECT_THROW(PyrelinkDAO().afterProertiesSet(), std::logic_error);
    set("gateway.pyrelink", cloud.server().url("/pyrelink").toString());
    load();
    // The answer repeats the method and path of the request as its url, so record.url shows what
    // was asked.
    const auto echo = cloud.authenticated([](const sim::Account &, const sim::HttpRequest &request) {
        return HttpResponse::json(QJsonObject{{"url", QString(request.method + ' ' + request.path)}});
    });
    cloud.server().route("POST", "/pyrelink/user/*/session/*/gateway", echo);
    for (const char *method : {"GET", "DELETE"})
        cloud.server().route(method, "/pyrelink/user/*/session/*/gateway/*", echo);

    PyrelinkGatewayModel record(model().daos());
    record.session.sessionId = "s3cret";
    record.gatewayId = "7";
    // A failed command gives an empty text, so that a url left by the command before cannot pass
    // for its result.
    const auto urlAfter = [&](const common::Token &token) {
        return Outcome(token).wait() == "result" ? record.url : "";
    };
    const QString path = "/pyrelink/user/" + cloud.account().uuid + "/session/s3cret/gateway";
    EXPECT_EQ(urlAfter(record.discover()), "POST " + path);
    EXPECT_EQ(urlAfter(record.load()), "GET " + path + "/7");
    EXPECT_EQ(urlAfter(record.deleteGateway()), "DELETE " + path + "/7");
    // The session id is part of each path, so a log of plain request addresses would reveal it.
    EXPECT_EQ(log.count("s3cret"), 0);
}
