#include "GatewayFixture.h"
#include "domvari/model/DomvariGatewaysModel.h"
#include "domvari/views/DomvariCarouselItemRenderer.h"

using namespace domvari;
using Card = DomvariCarouselItemRenderer;
using GatewayCardTest = test::GatewayFixture;

TEST_F(GatewayCardTest, TheStatusDecidesTextAndAccess)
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
    };
    const Case cases[] = {
        {true, false, false, "unknown", " ", false, false},
        {true, true, false, "unknown", "", true, false},
        {true, false, false, "off", "", true, false},
        {false, false, false, "on", FORBIDDEN, false, false},
        {false, true, false, "on", "", true, true},
        {true, false, true, "", "Offline", false, false},
        {true, true, true, "", "", true, true},
        {true, true, true, "off", "Offline", false, false},
        {true, true, true, "updating", "Installing an update", false, false},
        {true, true, true, "novel", "Installing an update", false, false},
        {true, false, true, "locked", FORBIDDEN, false, false},
        {true, true, true, "locked", "", true, false},
        {true, false, true, "maintenance", "Maintenance in progress", false, false},
        {true, true, true, "maintenance", "Maintenance in progress; still opens on this network", true, false},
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
