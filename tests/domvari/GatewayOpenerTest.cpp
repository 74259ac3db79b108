#include "domvari/views/GatewayOpener.h"

#include "GatewayFixture.h"
#include "domvari/persistence/GatewaySecrets.h"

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
