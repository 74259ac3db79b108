/*
 * Drives a gateway's settings screen by taps and typed text, against a simulated cloud and a
 * simulated gateway, and checks what each of them is sent. A save runs in a fixed order: external
 * access goes to the cloud, then the LED setting and last the IPv4 settings go to the gateway
 * itself, and the first failure ends it. The tests interrupt that order at chosen points, by
 * locked keys, slow answers or a change of network, and compare the switches, the gateway's record
 * and the writes received. Time is simulated, so whatever waits for a delay needs the test to
 * advance the clock.
 */
#include "common/utils/MobileConnectionManager.h"
#include "domvari/views/DomvariSettingsView.h"
#include "journeys/GatewayJourney.h"
#include "mdns/MDNSManager.h"
#include "tile/views/ErrorMessageView.h"

using namespace domvari;
using testing::ElementsAre;

namespace {

class GatewaySettingsJourney : public test::GatewayJourney
{
public:
    // A failed ASSERT_ in here ends only this helper, since gtest returns from the function it
    // stands in; the test that called it runs on.
    void openSettings()
    {
        startWithGateways();
        tap("editButton");
        ASSERT_TRUE(active<DomvariSettingsView>());
    }

    void apply() { tap(text("components.ButtonApply.label")); }
    void flip(const char *key) { tap(text(key)); }
    // Stays a QVariant so that a missing property, which reads as an invalid QVariant, equals
    // neither true nor false and fails either check.
    QVariant gatewayLightsOn() { return item("gatewayPicture")->property("lit"); }
    // Counts the requests that have arrived, whether or not they have been answered: a save that
    // the cloud is slow to answer counts already.
    qsizetype cloudWrites() { return home.cloud.requests("PUT", LOCAL).size(); }
    // Takes the key without its common prefix, so "Type" looks up "Network/Management.Type". A key
    // that is not there gives an empty string, not a failure.
    QString value(const QString &key) { return gateways.local.values.value("Network/Management." + key); }

    /// Changes all three settings and applies them, while the cloud holds back its answer to the first save.
    void applyAllWhileTheCloudHoldsBack()
    {
        // The handler keeps the socket and writes nothing, so the save stays at its first step
        // until the test answers through heldBack.
        home.cloud.server().routeRaw("PUT", "/users/*/dv/gateways/*",
                                     [this](const sim::HttpRequest &, QTcpSocket *socket) { heldBack = socket; });
        tap("editButton");
        // Enabled only while the gateway's own settings can be changed. Without them the save
        // would end with the cloud's part, and there would be nothing left to hold back.
        ASSERT_TRUE(isEnabled("statusLEDs"));
        flip("views.DomvariSettings.externalAccess");
        flip("views.DomvariSettings.statusLEDs");
        flip("views.DHCPSettingsView.dhcp");
        apply();
        // The socket is set by the arriving request, so from here on the save is known to be under
        // way and there is something to answer on.
        ASSERT_SOON(heldBack);
    }

    /// Lets the cloud's save succeed, and expects the gateway's own settings to fail, for the reason given. The error
    /// screen is a tour stop, when a name is given.
    void expectTheRestNotSent(const char *reason, const QString &stop = {})
    {
        heldBack->write(sim::HttpResponse{}.toBytes());
        // Waits for either outcome, so that a write to the gateway fails the next check at once
        // instead of using up the time-out.
        ASSERT_SOON(active<tile::ErrorMessageView>() || !gateways.local.writes.isEmpty());
        EXPECT_THAT(gateways.local.writes, testing::IsEmpty());
        ASSERT_TRUE(active<tile::ErrorMessageView>());
        EXPECT_EQ(textOf("errorText"), text("views.DomvariSettings.saveFailed"));
        EXPECT_EQ(textOf("errorDetail"), text(reason));
        if (!stop.isEmpty())
            tourStop(stop);
        back();
        ASSERT_TRUE(active<DomvariSettingsView>());
        EXPECT_FALSE(active<DomvariSettingsView>()->externalAccessFlag()->isSelected()) << "saved";
        EXPECT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected()) << "still to be saved";
        // The user's choice stays on a switch that can no longer be used, and the address fields
        // are gone, as the gateway may not be written to now.
        EXPECT_FALSE(isEnabled("statusLEDs"));
        EXPECT_FALSE(shows("tin_ip"));
    }
};

} // namespace

// One save that covers all three settings: refused for bad input first, then corrected, sent,
// waited for, and read back from a screen opened anew.
TEST_F(GatewaySettingsJourney, TourOfChangingAllSettings)
{
    openSettings();
    tourStop("gateway-settings");
    flip("views.DomvariSettings.externalAccess");
    // The picture follows the LED switch alone, and does so before anything is applied: external
    // access leaves it lit, the next flip turns it dark.
    EXPECT_EQ(gatewayLightsOn(), QVariant(true));
    flip("views.DomvariSettings.statusLEDs");
    EXPECT_EQ(gatewayLightsOn(), QVariant(false));
    flip("views.DHCPSettingsView.dhcp");
    // 300 is more than the 255 that one part of an IPv4 address can hold. In the mask, 254 ends in
    // a zero bit and the 1 after it sets a bit again, so its ones are not contiguous.
    type("tin_ip", "192.168.0.300");
    type("tin_networkmask", "255.255.254.1");
    apply();
    EXPECT_TRUE(showsText(text("errors.NetIpValidator.invalidValue")));
    EXPECT_TRUE(showsText(text("errors.NetMaskValidator.invalidMask")));
    // A bad field holds back the entire save, even the change for the cloud, which would have been
    // valid and goes first.
    EXPECT_EQ(cloudWrites(), 0);
    tourStop("gateway-settings-invalid");

    type("tin_ip", "192.168.0.30");
    EXPECT_FALSE(showsText(text("errors.NetIpValidator.invalidValue")));
    type("tin_networkmask", "255.255.254.000");
    apply();
    // The LED setting is the first write and the IPv4 settings share the second, so all the values
    // checked below are there once two have arrived.
    ASSERT_SOON(gateways.local.writes.size() == 2);
    EXPECT_EQ(textOf("infoText"), text("views.DomvariSettings.saveing"));
    tourStop("gateway-settings-saving");
    EXPECT_FALSE(gateways.record(LOCAL).externalAccess);
    EXPECT_TRUE(gateways.local.writes[0].endsWith("Leds.AlwaysOff&value=yes"));
    EXPECT_THAT((QStringList{value("Type"), value("V4.IpAddress"), value("V4.PrefixLength")}),
                ElementsAre("static", "192.168.0.30", "23"));

    // One millisecond before the wait is over the settings must still be shown; only then may the
    // carousel come, within 4 s.
    clock.advance(DHCPModel::WAIT_TIME - 1ms);
    EXPECT_TRUE(active<DomvariSettingsView>());
    ASSERT_TRUE(clock.advanceUntil([this] { return active<DomvariCarousel>() != nullptr; }, 4s));
    EXPECT_EQ(gatewayLightsOn(), QVariant(false)) << "no lit LEDs in the carousel either";

    tap("editButton");
    EXPECT_FALSE(active<DomvariSettingsView>()->externalAccessFlag()->isSelected());
    EXPECT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected());
    EXPECT_EQ(textOf("tin_ip"), "192.168.0.30");
}

TEST_F(GatewaySettingsJourney, OnlyWhatWasChangedAndAppliedIsWritten)
{
    openSettings();
    // With nothing changed the screen closes at once, so the carousel is asserted without waiting.
    // After the real change further down it takes ASSERT_SOON.
    apply();
    ASSERT_TRUE(active<DomvariCarousel>());

    tap("editButton");
    flip("views.DomvariSettings.externalAccess");
    tap("Cancel");
    EXPECT_TRUE(gateway(LOCAL)->externalAccess());

    tap("editButton");
    flip("views.DomvariSettings.statusLEDs");
    apply();
    ASSERT_SOON(active<DomvariCarousel>());
    // These counts cover all three rounds, so they also show that the unchanged apply and the
    // cancelled flip have written nothing.
    EXPECT_EQ(gateways.local.writes.size(), 1);
    EXPECT_EQ(cloudWrites(), 0);
}

TEST_F(GatewaySettingsJourney, EnterInAFieldApplies)
{
    openSettings();
    flip("views.DHCPSettingsView.dhcp");
    type("tin_ip", "192.168.0.30");
    // The test never taps apply, so the write awaited next can only come from this key.
    key(Qt::Key_Return);
    ASSERT_SOON(!gateways.local.writes.isEmpty());
    EXPECT_EQ(value("V4.IpAddress"), "192.168.0.30");
}

// The save breaks off at its middle step, which tells apart what was done before, what failed and
// what was never tried. A second save then fails at its first step.
TEST_F(GatewaySettingsJourney, TourOfAFailedSaveThatStopsThereAndKeepsWhatWasNotSaved)
{
    openSettings();
    // The gateway refuses only this key. The cloud has saved by then, and the IPv4 settings, which
    // come after it, must not be sent.
    gateways.local.lockedKeys = QStringList{"Leds.AlwaysOff"};
    flip("views.DomvariSettings.externalAccess");
    flip("views.DomvariSettings.statusLEDs");
    flip("views.DHCPSettingsView.dhcp");
    apply();
    ASSERT_SOON(active<tile::ErrorMessageView>());
    // What the gateway said stands in small print under the sentence that says what to do.
    EXPECT_EQ(textOf("errorText"), text("views.DomvariSettings.saveFailed"));
    EXPECT_EQ(textOf("errorDetail"), "Leds.AlwaysOff: locked");
    EXPECT_LT(item("errorDetail")->property("font").value<QFont>().pixelSize(),
              item("errorText")->property("font").value<QFont>().pixelSize());
    // The switch was flipped to a static address, yet the gateway still has DHCP: the step after
    // the failed one did not run.
    EXPECT_EQ(value("Type"), "DHCP");
    tourStop("gateway-settings-failed");
    back();
    EXPECT_FALSE(active<DomvariSettingsView>()->externalAccessFlag()->isSelected()) << "saved";
    EXPECT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected()) << "still to be saved";
    // The record keeps what the gateway really has, while the switch on the screen keeps what the
    // user wants.
    EXPECT_FALSE(gateway(LOCAL)->statusLEDsOff());
    EXPECT_FALSE(active<DomvariSettingsView>()->dhcpSettingsView()->dhcp->isSelected());

    log.expect("failed: 404");
    // Now the cloud itself refuses. External access was saved as off before, so this flip asks for
    // on: the switch stays on after the failure, and the record stays off.
    home.cloud.route("PUT", "/dv/gateways/*", [](auto &&...) { return sim::HttpResponse{404}; });
    flip("views.DomvariSettings.externalAccess");
    apply();
    ASSERT_SOON(showsText(text("errors.zcloud.unknownResource")));
    back();
    EXPECT_TRUE(active<DomvariSettingsView>()->externalAccessFlag()->isSelected());
    EXPECT_FALSE(gateway(LOCAL)->externalAccess());
}

TEST_F(GatewaySettingsJourney, TypedAddressesOutliveAFailedSaveAndANotification)
{
    useDevice("android-phone");
    openSettings();
    flip("views.DHCPSettingsView.dhcp");
    type("tin_ip", "192.168.0.30");
    type("tin_networkmask", "255.255.255.0");
    // Only the IPv4 settings were changed, so this lock makes the save fail with nothing stored
    // before it.
    gateways.local.lockedKeys = QStringList{"Management.Type"};
    apply();
    ASSERT_SOON(active<tile::ErrorMessageView>());
    back();
    ASSERT_TRUE(active<DomvariSettingsView>());
    EXPECT_EQ(textOf("tin_ip"), "192.168.0.30");

    // No save has carried this address yet, so it is plain unsaved input that has to survive the
    // detour.
    type("tin_default_gateway", "192.168.0.1");
    passThroughTheInbox();
    ASSERT_TRUE(active<DomvariSettingsView>());
    EXPECT_EQ(textOf("tin_default_gateway"), "192.168.0.1");

    gateways.local.lockedKeys.clear();
    apply();
    ASSERT_TRUE(clock.advanceUntil([this] { return active<DomvariCarousel>() != nullptr; }, DHCPModel::WAIT_TIME + 4s));
    EXPECT_THAT((QStringList{value("Type"), value("V4.IpAddress"), value("V4.PrefixLength"),
                             value("V4.DefaultGateway.IpStatic")}),
                ElementsAre("static", "192.168.0.30", "24", "192.168.0.1"));
}

TEST_F(GatewaySettingsJourney, ASaveGoesOnWhenTheUserLeaves)
{
    openSettings();
    flip("views.DomvariSettings.externalAccess");
    flip("views.DomvariSettings.statusLEDs");
    // Set only now, so that opening the screen is not slowed down as well.
    home.cloud.setFault(sim::Fault::Slow);
    apply();
    // The request must have reached the cloud before the user leaves, or the test would not leave
    // in the middle of a save.
    ASSERT_SOON(cloudWrites() == 1);
    back();
    clock.advance(sim::Device::SLOW_DELAY);

    // The LED setting is sent after the cloud has answered, so seeing it in the record proves that
    // the save went on to its next step without its screen.
    ASSERT_SOON(gateway(LOCAL)->statusLEDsOff());
    EXPECT_FALSE(gateway(LOCAL)->externalAccess());
    EXPECT_TRUE(active<DomvariCarousel>());
}

TEST_F(GatewaySettingsJourney, TourOfAGatewayAwayFromItsNetworkWithOnlyTheCloudsSettings)
{
    startWithGateways();
    nextPage();
    tap("editButton");
    EXPECT_FALSE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
    tourStop("gateway-settings-remote");
    tap("usersButton");
    EXPECT_THAT(browser.opened, ElementsAre(home.cloud.server().url("/pages/invitations")));

    flip("views.DomvariSettings.externalAccess");
    apply();
    // External access was the only way to this gateway, so once it is switched off the carousel
    // reports it as forbidden.
    ASSERT_SOON(active<DomvariCarousel>());
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.externalAccessForbidden"));
}

TEST_F(GatewaySettingsJourney, TourOfAGatewayWhoseSerialNumberTwoHostsClaimWithOnlyTheCloudsSettings)
{
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    startWithGateways();
    // It takes the gateway's name as well, and answers late enough for the settings to be open by then.
    sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    stranger.serialNumberDelay = 3s;
    QStringList readsAtTheStranger;
    // Notes the key of each request, to show at the end that the second host was asked for nothing
    // but its serial number.
    QObject::connect(&stranger.zhci, &sim::HttpServer::requested,
                     [&](const sim::HttpRequest &request) { readsAtTheStranger.append(request.query().value("key")); });
    // The lookup has to be under way before the settings open. The answer is 3 s late, which
    // leaves time to flip a switch first.
    ASSERT_TRUE(clock.advanceUntil([&] { return !readsAtTheStranger.isEmpty(); }, mdns::MDNSManager::DELAY));
    tap("editButton");
    ASSERT_TRUE(isEnabled("statusLEDs"));
    ASSERT_TRUE(shows("tin_ip"));
    flip("views.DomvariSettings.statusLEDs");

    ASSERT_TRUE(clock.advanceUntil([this] { return log.count("is claimed by") == 1; }, stranger.serialNumberDelay));
    // The open screen lets go of what only the gateway itself could be given.
    EXPECT_FALSE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
    // The LED flip made before the claim is still pending, but it has no gateway left to go to:
    // the screen closes at once and nothing is written.
    apply();
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_FALSE(showsText(text("views.DomvariItem.local")));

    tap("editButton");
    EXPECT_FALSE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
    // The phone is on the gateway's network, so that is not what stands in the way.
    EXPECT_TRUE(showsText(text("views.DomvariSettings.contested")));
    EXPECT_FALSE(showsText(text("views.DomvariSettings.localOnly")));
    tourStop("gateway-settings-contested");
    apply();
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_TRUE(stranger.writes.isEmpty());
    EXPECT_TRUE(gateways.local.writes.isEmpty());
    // Each() also holds for an empty list; the wait near the top has made sure that there is at
    // least one read.
    EXPECT_THAT(readsAtTheStranger, testing::Each(testing::Eq("SerialNumber")));
}

TEST_F(GatewaySettingsJourney, TourOfASaveDuringWhichASecondHostClaimsTheGatewayThatWritesToNeither)
{
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    startWithGateways();
    // Its lookup is under way while the settings are open, and it is answered while the cloud saves.
    sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    stranger.serialNumberDelay = 3s;
    bool isAsked = false;
    // The key does not matter here, as any request shows that the lookup has begun.
    QObject::connect(&stranger.zhci, &sim::HttpServer::requested, [&] { isAsked = true; });
    ASSERT_TRUE(clock.advanceUntil([&] { return isAsked; }, mdns::MDNSManager::DELAY));
    applyAllWhileTheCloudHoldsBack();
    // The save is stuck at the cloud while the clock runs on to the late answer, so the claim
    // falls between the first step and the second.
    ASSERT_TRUE(clock.advanceUntil([this] { return log.count("is claimed by") == 1; }, stranger.serialNumberDelay));
    expectTheRestNotSent("views.DomvariSettings.notSent.contested", "gateway-settings-not-sent");
    EXPECT_THAT(stranger.writes, testing::IsEmpty());
    EXPECT_TRUE(showsText(text("views.DomvariSettings.contested")));
}

TEST_F(GatewaySettingsJourney, ASaveDuringWhichThePhoneLeavesTheGatewaysNetworkWritesNothingToItsAddress)
{
    startWithGateways();
    applyAllWhileTheCloudHoldsBack();
    // The network changes after the save has begun and before the gateway's turn. A save that
    // looked at the network only at its start would still write to the old address.
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Mobile);
    expectTheRestNotSent("views.DomvariSettings.notSent.elsewhere");
    EXPECT_TRUE(showsText(text("views.DomvariSettings.localOnly")));
}

TEST_F(GatewaySettingsJourney, ASaveThatTheUserLeftGoesOnWhenThePhoneLeavesTheGatewaysNetwork)
{
    startWithGateways();
    applyAllWhileTheCloudHoldsBack();
    back();
    settle();
    ASSERT_TRUE(active<DomvariCarousel>());
    // The gateway's record loses its local address while the save is still under way, with no screen to tell.
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Mobile);
    ASSERT_TRUE(gateway(LOCAL)->localAddress().isEmpty());

    heldBack->write(sim::HttpResponse{}.toBytes());
    // The cloud's answer must reach the record although the screen that began the save is gone.
    ASSERT_SOON(!gateway(LOCAL)->externalAccess());
    EXPECT_THAT(gateways.local.writes, testing::IsEmpty());
    // The gateway's part was dropped, but no error screen may come up over the carousel for a user
    // who has moved on.
    EXPECT_TRUE(active<DomvariCarousel>());
}

namespace {

/// A gateway that answers late is found on its network and read while its settings may be open already. The search
/// rests while they are, but a serial number that has been asked for still arrives.
enum class Opened { WhileItIsAskedForItsSerialNumber, WhileItsSettingsAreRead };

/// With its LEDs off, or lit as a record takes them to be until the gateway tells: then its answer changes nothing.
struct SlowCase
{
    Opened opened;
    bool ledsOff;
    // Becomes the end of the test's name, so it must be unique and consist of letters, digits or
    // underscores, as gtest demands.
    const char *name;
};

// The base is a gtest fixture already, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class SlowGatewaySettingsJourney : public GatewaySettingsJourney, public testing::WithParamInterface<SlowCase>
{ };

} // namespace

TEST_P(SlowGatewaySettingsJourney, TourOfTheGatewaysOwnSettingsFollowingItOntoItsNetworkAndOffIt)
{
    // Set before the start, so that the very first lookup is slow and the test can step in between
    // being asked, found and read.
    gateways.local.setFault(sim::Fault::Slow);
    const auto [opened, ledsOff, name] = GetParam();
    // The key says the reverse of the switch: "yes" keeps the LEDs dark, so the switch ends up
    // unselected.
    gateways.local.values["LedsAndButtons/Leds.AlwaysOff"] = ledsOff ? "yes" : "no";
    const auto isFound = [this] { return !gateway(LOCAL)->localAddress().isEmpty(); };
    // Being found and being read are two stages: the local address comes first, and the model may
    // be missing or still empty after that.
    const auto isRead = [this] { return gateway(LOCAL)->dhcpModel() && gateway(LOCAL)->dhcpModel()->isLoaded(); };
    bool isAsked = false;
    // The connection ends with this object. It is declared after isAsked and so destroyed before
    // it, which keeps the handler from writing to a flag that is gone.
    const QObject whileAsking;
    QObject::connect(
        &gateways.local.zhci, &sim::HttpServer::requested, &whileAsking,
        [&](const sim::HttpRequest &request) { isAsked |= request.query().value("key") == "SerialNumber"; });
    start();
    // Waits for the status of another gateway, since the late answer of LOCAL is what the test is
    // about to follow.
    ASSERT_SOON(gateway(OFFLINE) && gateway(OFFLINE)->gatewayStatusModel().disabled());
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.remote"));

    if (opened == Opened::WhileItsSettingsAreRead) {
        ASSERT_TRUE(clock.advanceUntil(isFound, 1min));
        EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.local"));
    } else {
        ASSERT_TRUE(clock.advanceUntil([&] { return isAsked; }, 1min));
    }
    tap("editButton");
    ASSERT_TRUE(active<DomvariSettingsView>());
    if (opened == Opened::WhileItIsAskedForItsSerialNumber) {
        EXPECT_FALSE(isEnabled("statusLEDs"));
        EXPECT_TRUE(showsText(text("views.DomvariSettings.localOnly")));
        ASSERT_TRUE(clock.advanceUntil(isFound, 1min));
    }
    // The checks below hold only between found and read, so the test stops here if the read was
    // quicker.
    ASSERT_FALSE(isRead());
    // On the gateway's network, nothing says that the phone is elsewhere while the IPv4 settings are on their way.
    EXPECT_TRUE(isEnabled("statusLEDs"));
    EXPECT_FALSE(showsText(text("views.DomvariSettings.localOnly")));
    EXPECT_TRUE(showsText(text("views.DomvariSettings.reading")));
    EXPECT_FALSE(shows("tin_ip"));
    if (opened == Opened::WhileItsSettingsAreRead && ledsOff)
        tourStop("gateway-settings-reading");

    ASSERT_TRUE(clock.advanceUntil(isRead, 1min));
    EXPECT_FALSE(showsText(text("views.DomvariSettings.reading")));
    ASSERT_TRUE(shows("tin_ip"));
    EXPECT_TRUE(active<DomvariSettingsView>()->dhcpSettingsView()->dhcp->isSelected());
    EXPECT_EQ(textOf("tin_ip"), "127.0.0.50");
    // Until the gateway tells, the LEDs are taken to be lit. With ledsOff the switch must have
    // changed by now, without it the answer leaves it as it was.
    EXPECT_EQ(active<DomvariSettingsView>()->statusLEDsOn()->isSelected(), !ledsOff) << "as the gateway has told";
    EXPECT_EQ(gatewayLightsOn(), QVariant(!ledsOff));

    // Off the network the gateway's own settings are let go of, and nothing is written on apply.
    flip("views.DomvariSettings.statusLEDs");
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Mobile);
    EXPECT_FALSE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
    EXPECT_TRUE(showsText(text("views.DomvariSettings.localOnly")));
    apply();
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.remote"));
    EXPECT_THAT(gateways.local.writes, testing::IsEmpty());
}

// Both moments of opening, each with the LEDs off and lit. With no prefix given, a name starts
// with the fixture and ends in, for example, "/WhileAsked".
INSTANTIATE_TEST_SUITE_P(, SlowGatewaySettingsJourney,
                         testing::Values(SlowCase{Opened::WhileItIsAskedForItsSerialNumber, true, "WhileAsked"},
                                         SlowCase{Opened::WhileItsSettingsAreRead, true, "WhileRead"},
                                         SlowCase{Opened::WhileItIsAskedForItsSerialNumber, false, "WhileAskedLit"},
                                         SlowCase{Opened::WhileItsSettingsAreRead, false, "WhileReadLit"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GatewaySettingsJourney, AGatewayThatDoesNotTellItsIPv4SettingsIsNotSaidToBeElsewhere)
{
    log.expect("has no result");
    // It tells its serial number, and nothing else.
    const QString serialNumber = gateways.local.identity.serialNumber;
    // The serial number is captured by value, because the route belongs to the fixture and
    // outlives this function's variables. Other keys get a valid answer without a result, so the
    // read fails while the gateway stays found.
    gateways.local.zhci.route("GET", "/", [serialNumber](const sim::HttpRequest &request) {
        const bool isSerialNumber = request.query().value("key") == "SerialNumber";
        return sim::HttpResponse::json(isSerialNumber ? QJsonObject{{"result", serialNumber}} : QJsonObject{});
    });
    start();
    ASSERT_SOON(gateway(LOCAL) && gateway(LOCAL)->dhcpModel() && gateway(LOCAL)->dhcpModel()->hasLoadFailed());
    tap("editButton");
    ASSERT_TRUE(active<DomvariSettingsView>());
    // The LED switch needs only a gateway that was found; the address fields need its IPv4
    // settings to be read as well.
    EXPECT_TRUE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
    EXPECT_TRUE(showsText(text("views.DomvariSettings.unread")));
    EXPECT_FALSE(showsText(text("views.DomvariSettings.localOnly")));
}

TEST_F(GatewaySettingsJourney, TheSettingsFollowTheRecordThatANewListOfTheCloudHoldsForTheGateway)
{
    openSettings();
    const GatewayPtr before = gateway(LOCAL);
    gateways.markChanged();
    // Compares the pointers, not the contents: the new list brings another record for the same
    // gateway.
    ASSERT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL) != before; }, 3min));
    ASSERT_SOON(gateway(LOCAL)->dhcpModel() && gateway(LOCAL)->dhcpModel()->isLoaded());
    EXPECT_TRUE(isEnabled("statusLEDs"));
    EXPECT_TRUE(shows("tin_ip"));

    // The loss of the network now has to reach the open screen through the new record, as the one
    // it was opened with has been replaced.
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Mobile);
    EXPECT_FALSE(isEnabled("statusLEDs"));
    EXPECT_FALSE(shows("tin_ip"));
}

TEST_F(GatewaySettingsJourney, ANewListOfTheCloudLeavesTheLedSwitchAtWhatTheGatewayHasTold)
{
    gateways.local.values["LedsAndButtons/Leds.AlwaysOff"] = "yes";
    openSettings();
    // The switch starts from the assumption that the LEDs are lit, so the test waits for the
    // gateway's answer before it replaces the record.
    ASSERT_SOON(gateway(LOCAL)->statusLEDsOff());
    ASSERT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected());

    // The gateway goes on telling its serial number, and holds back what the new record asks it.
    const QString serialNumber = gateways.local.identity.serialNumber;
    // The other side may close a connection while it is held; the QPointer is null once the socket
    // is deleted, hence the check before the abort.
    QList<QPointer<QTcpSocket>> held;
    gateways.local.zhci.routeRaw("GET", "/", [&](const sim::HttpRequest &request, QTcpSocket *socket) {
        if (request.query().value("key") == "SerialNumber")
            socket->write(sim::HttpResponse::json(QJsonObject{{"result", serialNumber}}).toBytes());
        else
            held.append(socket);
    });
    const GatewayPtr before = gateway(LOCAL);
    gateways.markChanged();
    ASSERT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL) != before; }, 3min));
    // The serial number was answered, so the new record is found on the network, while what it
    // asks beyond that is held back.
    ASSERT_FALSE(gateway(LOCAL)->localAddress().isEmpty());
    EXPECT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected()) << "the new record knows nothing yet";
    EXPECT_EQ(gatewayLightsOn(), QVariant(false));
    EXPECT_TRUE(isEnabled("statusLEDs"));
    EXPECT_TRUE(shows("tin_ip"));

    // Nor does a read that fails change it.
    for (const QPointer<QTcpSocket> &socket : std::as_const(held)) {
        if (socket)
            socket->abort();
    }
    ASSERT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL)->dhcpModel()->hasLoadFailed(); }, 1min));
    EXPECT_FALSE(active<DomvariSettingsView>()->statusLEDsOn()->isSelected());
    EXPECT_TRUE(shows("tin_ip"));

    flip("views.DomvariSettings.statusLEDs");
    apply();
    ASSERT_SOON(active<DomvariCarousel>());
    // The switch went from off to on, so "yes" becomes "no". Had the new record reset it to lit,
    // the same flip would have ended at off instead.
    ASSERT_EQ(gateways.local.writes.size(), 1);
    EXPECT_TRUE(gateways.local.writes[0].endsWith("Leds.AlwaysOff&value=no"));
}
