#include "domvari/views/GatewayOpener.h"

#include "GatewayFixture.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "mdns/MDNSManager.h"

#include <QSignalSpy>

using namespace domvari;

namespace {

class GatewayOpenerTest : public test::GatewayFixture
{
public:
    void SetUp() override
    {
        GatewayFixture::SetUp();
        load();
        opener = std::make_unique<GatewayOpener>(model());
        QObject::connect(opener.get(), &GatewayOpener::resolved,
                         [this](const QString &found) { address = QUrl(found); });
    }

    std::unique_ptr<GatewayOpener> opener;
    QUrl address;
};

} // namespace

TEST_F(GatewayOpenerTest, AReloadStaysWithAGatewayThatWasOpenedWithoutATap)
{
    GatewaySecrets::setSelectedGateway(gateway(LOCAL)->toJson());
    model().selectDomvariGateway(REMOTE);
    ASSERT_TRUE(opener->open());
    ASSERT_SOON(!address.isEmpty());
    EXPECT_EQ(address, QUrl(gateway(REMOTE)->indexUrl));
}

TEST_F(GatewayOpenerTest, AGatewayCloseByOpensWhenTheCloudBreaksDownButNotWhenItSaysNo)
{
    log.allow("GetLightUrlCommand failed");
    findLocalGateway();
    const QSignalSpy failed(opener.get(), &GatewayOpener::failed);
    answer("/dv/gateways/*/lightURL", {404});
    opener->open(gateway(LOCAL));
    ASSERT_SOON(failed.size() == 1);

    cloud.server().close();
    opener->open(gateway(LOCAL));
    ASSERT_SOON(!address.isEmpty());
    EXPECT_EQ(address, gateways.local.portal.url("/light.html?token=portal-token-1"));
}

TEST_F(GatewayOpenerTest, AnOpeningThatWaitsGoesOnWhenTheConnectionIsBack)
{
    gateway(REMOTE)->setState(DomvariGatewayModel::State::Offline);
    opener->open(gateway(REMOTE));
    gateway(REMOTE)->setState(DomvariGatewayModel::State::Online);
    ASSERT_SOON(!address.isEmpty());
}

TEST_F(GatewayOpenerTest, AnOpeningWhoseRecordTheListHasReplacedLogsInNowhereOnceASecondHostClaimsTheGateway)
{
    log.allow("GetLightUrlCommand failed");
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    findLocalGateway();
    QPointer<QTcpSocket> heldBack;
    cloud.server().routeRaw("GET", "/users/*/dv/gateways/*/lightURL",
                            [&](const sim::HttpRequest &, QTcpSocket *socket) { heldBack = socket; });
    const GatewayPtr opened = gateway(LOCAL);
    const QSignalSpy failed(opener.get(), &GatewayOpener::failed);
    opener->open(opened);
    ASSERT_SOON(heldBack);

    // A change elsewhere in the account gives the list new records, and the opening keeps the one it began with.
    gateways.markChanged();
    ASSERT_EQ(test::Outcome(model().load()).wait(), "result");
    ASSERT_NE(gateway(LOCAL), opened);
    const sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    int logins = 0;
    QObject::connect(&gateways.local.portal, &sim::HttpServer::requested, [&] { ++logins; });
    QObject::connect(&stranger.portal, &sim::HttpServer::requested, [&] { ++logins; });
    // Its next query hears both; the lookups and the warning need no more time on the clock, which would only let
    // their requests time out when the answers come late.
    clock.advance(mdns::MDNSManager::DELAY);
    ASSERT_SOON(log.count("is claimed by") == 1);

    // A cloud that breaks down lets a gateway close by open at its portal, but this one is no longer known to be.
    heldBack->write(sim::HttpResponse{503}.toBytes());
    ASSERT_SOON(failed.size() == 1 || logins > 0);
    EXPECT_EQ(logins, 0);
}
