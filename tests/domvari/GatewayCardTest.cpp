#include "GatewayFixture.h"
#include "domvari/model/DomvariGatewaysModel.h"
#include "domvari/views/DomvariCarouselItemRenderer.h"

using namespace domvari;
using Card = DomvariCarouselItemRenderer;
using GatewayCardTest = test::GatewayFixture;

TEST_F(GatewayCardTest, TheStatusDecidesTextPictureAndAccess)
{
    constexpr auto FORBIDDEN = "Opens only on its own network";
    struct Case
    {
        bool externalAccess;
        bool local;
        bool disabled;
        const char *status;
        const char *text;
        bool enabled;
        bool localAccess;
        Card::Badge badge;
    };
    const Case cases[] = {
        {true, false, false, "unknown", " ", false, false, Card::Badge::Unknown},
        {true, true, false, "unknown", "", true, false, Card::Badge::Remote},
        {true, false, false, "off", "", true, false, Card::Badge::Remote},
        {false, false, false, "on", FORBIDDEN, false, false, Card::Badge::Locked},
        {false, true, false, "on", "", true, true, Card::Badge::Remote},
        {true, false, true, "", "Offline", false, false, Card::Badge::Offline},
        {true, true, true, "", "", true, true, Card::Badge::Remote},
        {true, true, true, "off", "Offline", false, false, Card::Badge::Offline},
        {true, true, true, "updating", "Installing an update", false, false, Card::Badge::Update},
        {true, true, true, "novel", "Installing an update", false, false, Card::Badge::Update},
        {true, false, true, "locked", FORBIDDEN, false, false, Card::Badge::Locked},
        {true, true, true, "locked", "", true, false, Card::Badge::Remote},
        {true, false, true, "maintenance", "Maintenance in progress", false, false, Card::Badge::Maintenance},
        {true, true, true, "maintenance", "Maintenance in progress; still opens on this network", true, false,
         Card::Badge::Maintenance},
    };
    const auto record = std::make_shared<DomvariGatewayModel>();
    const Card card(record, list());
    for (const Case &each : cases) {
        SCOPED_TRACE(&each - cases);
        record->setExternalAccess(each.externalAccess);
        record->setLocalDevice(each.local);
        record->gatewayStatusModel().init(QJsonObject{{"status", each.status}, {"disabled", each.disabled}});
        EXPECT_EQ(card.statusText(), each.text);
        EXPECT_EQ(record->deviceEnabled(), each.enabled);
        EXPECT_EQ(record->hasLocalAccess(), each.localAccess);
        EXPECT_EQ(card.badge(), each.badge) << "and with it the picture";
    }
}

TEST_F(GatewayCardTest, OnlyGatewaysInPlacesOfTheSameNameShowTheirIds)
{
    gateways.record(REMOTE).location["name"] = "Town house";
    load();
    EXPECT_TRUE(Card(gateway(LOCAL), list()).mustDisplayID());
    EXPECT_TRUE(Card(gateway(REMOTE), list()).mustDisplayID());
    EXPECT_FALSE(Card(gateway(OFFLINE), list()).mustDisplayID());
}
