/*
 * Walks the application through a simulated home with a cloud, gateways and a clock, from the
 * carousel of gateways to opening one in the browser or in a separate application. A journey sets
 * its device, faults and permitted log messages, starts, and then acts through taps or keys.
 * Waiting is done with ASSERT_SOON for answers and by advancing the clock for delays. Results are
 * read from the screen, from the addresses in browser.opened and from the requests the cloud
 * recorded. The pages follow the order of the simulated records: local, remote, offline, so one
 * nextPage() after a start reaches REMOTE and a second one OFFLINE.
 */
#include "common/utils/MobileConnectionManager.h"
#include "domvari/DomvariTile.h"
#include "domvari/views/ExternalBrowserView.h"
#include "domvari/views/NativeAppInfo43View.h"
#include "domvari/views/NativeAppInfoView.h"
#include "journeys/GatewayJourney.h"
#include "mdns/MDNSManager.h"
#include "platform/LifeCycle.h"
#include "platform/SystemBrowser.h"
#include "platform/SystemExtension.h"
#include "support/Programs.h"
#include "tile/views/HomeView.h"

using namespace domvari;
using test::GatewayJourney;
using testing::ElementsAre;

namespace {

/// The last version without an embedded web view.
class OldAndroid : public platform::SystemExtension
{
    QString getShortVersion() override { return "18"; }
    // The journey that installs this class expects "&ifa=1" after the token in the opened address.
    QString getVersion() override { return "4.3"; }
    QString getPicturePath() override { return {}; }
    QString getDeviceName() override { return "phone"; }
    QString getDeviceId() override { return "1"; }
    bool setDisplayRequired(bool) override { return true; }
    bool isInstalled(const QString &) override { return false; }
    void startApplication(const QString &) override { }
    // Plain text passes through both directions unchanged, so whatever is stored reads back as it
    // was and neither call returns an empty optional.
    std::optional<QByteArray> encryptByteArray(const QByteArray &plain, const QString &) override { return plain; }
    std::optional<QByteArray> decryptByteArray(const QByteArray &plain, const QString &) override { return plain; }
    void dispose() override { }
};

} // namespace

TEST_F(GatewayJourney, TourOfTheGateways)
{
    startWithGateways();
    EXPECT_EQ(textOf("gatewayName"), "Town house");
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.local"));
    EXPECT_EQ(item("gatewayPicture")->property("lit"), QVariant(true));
    tourStop("gateways-local");

    nextPage();
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.remote"));
    tourStop("gateways-remote");

    nextPage();
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.gatewayStatusOffline"));
    EXPECT_EQ(model().selectedItem(), gateway(OFFLINE));
    EXPECT_EQ(item("gatewayPicture")->property("lit"), QVariant(false)) << "its status lights are dark";
    tourStop("gateways-offline");

    // The cloud's list is emptied behind the application's back; the cards stay until the refresh
    // fetches the list again.
    gateways.records.clear();
    tap("refreshButton");
    ASSERT_SOON(shows("noGateways"));
    tourStop("gateways-none");
    tap("richTxt");
    // Exactly one address is expected, which also shows that nothing earlier in this tour opened
    // the browser.
    EXPECT_THAT(browser.opened, ElementsAre(home.cloud.server().url("/pages/invitations")));
}

TEST_F(GatewayJourney, ARefreshShowsThatItRunsAndKeepsThePageOnItsGateway)
{
    startWithGateways();
    nextPage();
    // Swaps the last two records, so the order local, remote, offline becomes local, offline,
    // remote. The gateway on the current page 1 is then at index 2, and the carousel has to follow
    // the gateway rather than the index.
    gateways.records.move(1, 2);
    home.cloud.setFault(sim::Fault::Slow);
    // The start has already asked for the list, so only a growing count proves that the refresh
    // sent its own request.
    const qsizetype asked = home.cloud.requests("GET", "/dv/gateways").size();
    tap("refreshButton");
    ASSERT_SOON(home.cloud.requests("GET", "/dv/gateways").size() > asked);
    EXPECT_TRUE(shows("refreshing"));

    home.cloud.setFault(sim::Fault::None);
    // Time moves only by hand here, so the indicator could be checked at leisure; this step lets
    // the slow answer arrive.
    clock.advance(sim::Device::SLOW_DELAY);
    ASSERT_SOON(!shows("refreshing"));
    EXPECT_EQ(active<DomvariCarousel>()->carousel()->selectedIndex(), 2);
    EXPECT_EQ(textOf("gatewayName"), "Lake cabin");
}

TEST_F(GatewayJourney, TheTileLeadsToTheCarouselAndComesBackWhenTheCloudNamesAGateway)
{
    // Replaces the settings from the fixture's constructor, which switch the other tiles off. With
    // those, the start would skip the home view and go straight to the carousel.
    useBuildSettings("");
    start();
    ASSERT_TRUE(active<tile::HomeView>());
    tap(text("views.home.HomeView.btn_domvari.label"));
    ASSERT_TRUE(active<DomvariCarousel>());
    tap("homeButton");
    leaveStartScreen();
    EXPECT_TRUE(active<tile::HomeView>());

    // A tile of its own on the shared model, so its status can be set and initialized without
    // touching the one on the screen.
    DomvariTile tile(&model());
    // The order matters: the first turn uses the gateways that the cloud delivered, and clear() at
    // its end makes the count 0 for the second. From Deleted, initialize() leads to Active in the
    // first turn and leaves Deleted in the second.
    for (const bool hasGateways : {true, false}) {
        ASSERT_SOON((model().gateways().gatewayCount() > 0) == hasGateways);
        tile.setStatus(DomvariTile::Status::Deleted);
        tile.initialize();
        EXPECT_EQ(tile.status(), hasGateways ? DomvariTile::Status::Active : DomvariTile::Status::Deleted);
        model().clear();
    }
}

TEST_F(GatewayJourney, TourOfOpeningInTheBrowser)
{
    useDevice("desktop");
    startWithGateways();
    nextPage();
    // The argument names OFFLINE while the page shows REMOTE. The address expected below lies on
    // the remote server, so the page must win over the argument.
    model().urlArgs = {{"gw_id", OFFLINE}}; // left over from an earlier invocation

    tap("openGateway");
    ASSERT_TRUE(active<ExternalBrowserView>());
    tourStop("gateway-browser-question");
    // Leaving the question by going back counts as a refusal for this one time, so the next tap
    // has to ask again.
    back();
    tap("gatewayPicture");
    ASSERT_TRUE(active<ExternalBrowserView>()) << "a refusal is not remembered";
    tap(text("views.ExternalBrowserView.allow"));
    ASSERT_TRUE(active<NativeAppInfo43View>());
    tourStop("gateway-browser-notice");
    tap(text("components.ButtonClose.label"));

    // Both screens have been answered, so this tap reaches the browser without another one in
    // between.
    tap("openGateway");
    ASSERT_SOON(!browser.opened.isEmpty());
    EXPECT_THAT(browser.opened, ElementsAre(gateways.remoteServer.url("/light.html?token=api-session-1")));
    EXPECT_FALSE(shows("busyIndicator"));

    // A second run on the same storage separates what is kept from what is not: the consent
    // survives the restart, the notice is shown anew.
    stop();
    startWithGateways();
    tap("openGateway");
    EXPECT_TRUE(active<NativeAppInfo43View>()) << "the notice comes once a run, the question never again";
    tap(text("components.ButtonClose.label"));

    log.allow("No browser could be started");
    // Takes the place of the desktop's opener under the same name, and has to exist before the tap
    // that calls it.
    const test::FakeProgram opener(homeFolder(), "xdg-open", 3);
    // From here on the browser goes through the system's opener, so a failure to start one can
    // reach the screen.
    platform::SystemBrowser::useSystemOpener();
    tap("openGateway");
    ASSERT_SOON(showsText(text("views.home.browserFailed")));
    EXPECT_TRUE(opener.wasCalled());
    EXPECT_FALSE(shows("busyIndicator"));
    tourStop("gateway-no-browser");
}

TEST_F(GatewayJourney, TheConsentResumesWithTheGatewayThatWasTapped)
{
    startWithGateways();
    // Switches off the notice that otherwise follows the consent, so "Allow" leads directly to the
    // browser and no closing tap is needed.
    model().obsolete43info = false;
    model().urlArgs = {{"gw_id", OFFLINE}};
    nextPage();
    tap("openGateway");
    tap("Allow");
    ASSERT_SOON(!browser.opened.isEmpty());
    // The path contains the gateway's identifier, so one request for REMOTE shows that the consent
    // went on with the tapped page and not with OFFLINE from the arguments.
    EXPECT_EQ(home.cloud.requests("GET", QByteArray(REMOTE) + "/lightURL").size(), 1);
}

TEST_F(GatewayJourney, TourOfAFailedOpeningThatSaysWhyOnTheCard)
{
    useDevice("desktop"); // whose consent opens the browser
    log.allow("Command failed");
    startWithGateways();
    // Gets the two screens out of the way on the first page, so each tap in the loop below goes
    // straight to asking for the address.
    allowBrowser();
    nextPage();
    // Four ways to get no usable address: the resource is unknown, the answer succeeds but has no
    // "url", the "url" is not a web address, and the cloud itself fails. The middle two share one
    // message, because the cloud did answer.
    const std::pair<sim::HttpResponse, QString> cases[] = {
        {{404}, "errors.zcloud.unknownResource"},
        {{200, "{}"}, "error.zcloud.gateway.unreachable"},
        {{200, R"({"url": "file:///etc/passwd"})"}, "error.zcloud.gateway.unreachable"},
        {{500}, "errors.zcloud.connection"},
    };
    for (const auto &[response, key] : cases) {
        // The new route has to replace that of the previous turn. The handler copies the response,
        // so it does not depend on the loop's element once the turn is over.
        home.cloud.route("GET", "/dv/gateways/*/lightURL", [response = response](auto &&...) { return response; });
        tap("openGateway");
        ASSERT_SOON(!shows("busyIndicator"));
        EXPECT_EQ(textOf("gatewayError"), text(key));
    }
    tourStop("gateway-opening-failed");
    // Neither the consent nor any of the four failed attempts may have opened the browser, not
    // even for the "file" address.
    EXPECT_THAT(browser.opened, ElementsAre());

    // The last case, status 500, leaves the model restricted to the local network until a refresh
    // gets through to the cloud again.
    EXPECT_TRUE(model().isLanOnly());
    tap("refreshButton");
    ASSERT_SOON(!model().isLanOnly());
}

TEST_F(GatewayJourney, TourOfTheCardsInTheSmallestWindow)
{
    useDevice("desktop");
    startWithGateways();
    // Uses the window's own minimum, so the check follows along if that size is changed.
    resize(window()->minimumSize());
    EXPECT_TRUE(isInView("gatewayName") && isInView("gatewayStatus") && isInView("openGateway"));
    for (const char *arrow : {"rightButton"})
        EXPECT_FALSE(placeOf(arrow).intersects(placeOf("openGateway"))) << arrow;
    tourStop("gateways-local-smallest");
}

TEST_F(GatewayJourney, AGatewayThatTheCloudCannotReachLeavesTheCloudAndTheOtherGatewaysOnline)
{
    useDevice("desktop"); // whose consent opens the browser
    // The cloud reports a gateway that refuses it as 503. Unlike the 500 in the journey before,
    // this must not be taken for a failure of the cloud.
    log.expect("Command failed: 503");
    startWithGateways();
    allowBrowser();
    nextPage();
    // Set only after the start and the consent, so the statuses have loaded normally and the
    // refusal meets the opening alone.
    gateways.setFault(sim::Fault::Refusing);
    tap("openGateway");
    ASSERT_SOON(!shows("busyIndicator"));
    EXPECT_EQ(textOf("gatewayError"), text("error.zcloud.gateway.unreachable"));

    // The failure belongs to one card: the model stays in touch with the cloud, and both LOCAL and
    // the refused REMOTE remain online.
    EXPECT_FALSE(model().isLanOnly());
    EXPECT_FALSE(showsText(text("views.DomvariCarousel.lanOnly")));
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.remote"));
    for (const char *id : {LOCAL, REMOTE})
        EXPECT_EQ(gateway(id)->state(), DomvariGatewayModel::State::Online) << id;
}

TEST_F(GatewayJourney, TourOfAGatewayOnTheLocalNetworkThatOpensWhileTheCloudIsAway)
{
    useDevice("desktop"); // whose consent opens the browser
    log.allow("Command failed");
    // The first run, with the cloud present, makes the gateways known. The second run starts
    // without the cloud and can still look up LOCAL.
    startWithGateways();
    stop();
    home.cloud.setAway(true);
    start();
    ASSERT_SOON(gateway(LOCAL)->hasLocalAccess());
    // At this delay a carousel that is still waiting would show the busy indicator, so its absence
    // means that the wait is over.
    clock.advance(DomvariCarousel::LOAD_STATUS_DELAY);
    EXPECT_FALSE(shows("busyIndicator"));
    tourStop("gateways-without-cloud");

    allowBrowser();
    tap("openGateway");
    ASSERT_SOON(!browser.opened.isEmpty());
    // The token comes from the gateway's own portal, "portal-token-1", where an opening through
    // the cloud would carry an "api-session-" token.
    EXPECT_THAT(browser.opened, ElementsAre(gateways.local.portal.url("/light.html?token=portal-token-1")));

    nextPage();
    EXPECT_FALSE(isEnabled("editButton"));
    tap("openGateway");
    // Checks the limit from both sides: one millisecond before the timeout the opening still runs,
    // and the last millisecond ends it with the message on the card.
    clock.advance(GatewayOpener::CONNECTION_TIMEOUT - 1ms);
    EXPECT_TRUE(shows("busyIndicator"));
    EXPECT_TRUE(shows(text("views.DomvariCarousel.opening")));
    tourStop("gateway-opening");
    clock.advance(1ms);
    EXPECT_FALSE(shows("busyIndicator"));
    EXPECT_EQ(textOf("gatewayError"), text("views.DomvariItem.connectionTimeout"));
    tourStop("gateway-opening-timed-out");
}

TEST_F(GatewayJourney, TourOfWhatTheCloudSaysOfAGateway)
{
    startWithGateways();
    nextPage();
    const std::pair<QString, const char *> statuses[] = {
        {"maintenance", "views.DomvariItem.gatewayStatusMaintenance"},
        {"updating", "views.DomvariItem.gatewayStatusUpdate"},
        {"locked", "views.DomvariItem.externalAccessForbidden"},
    };
    for (const auto &[status, key] : statuses) {
        // A reference into the cloud's own records, so the changes take effect there; the
        // application learns of them through the refresh below.
        sim::GatewayCloud::Record &record = gateways.record(REMOTE);
        record.status = status;
        record.disabled = true;
        gateways.markChanged();
        tap("refreshButton");
        ASSERT_SOON(textOf("gatewayStatus") == text(key)) << status.toStdString();
        tourStop("gateway-status-" + status);
    }
}

TEST_F(GatewayJourney, AStatusThatCannotBeHadEndsTheWait)
{
    log.allow("GetGatewaysStatusCommand failed");
    // With the local gateway silent as well, no other source can supply a status, and the 404 that
    // the cloud finally gives leaves it unknown.
    gateways.local.setFault(sim::Fault::Silent);
    startWhileTheCloudHoldsBack("/users/*/dv/gateways/status");
    EXPECT_EQ(textOf("gatewayStatus"), text("views.DomvariItem.statusUnknown"));
}

TEST_F(GatewayJourney, AFailedLoadBlamesTheConnectionOnlyWhenTheCloudDidNotAnswer)
{
    log.allow("Command failed|could not be loaded");
    useDevice("android-phone");
    // Checks the banner and the card together, since both have to tell the same story about who is
    // to blame.
    const auto expectShown = [&](const char *banner, const char *body) {
        EXPECT_TRUE(showsText(text(banner))) << banner;
        EXPECT_TRUE(shows(text("views.DomvariCarousel.failed.title")) && shows(text(body))) << body;
        // The title bar still shows the Wi-Fi, which says nothing against either.
        EXPECT_TRUE(shows(text("views.DomvariCarousel.connection.wifi.short")));
    };
    // Status 500 is still an answer, so the texts must name the cloud and advise trying later, not
    // doubt the connection.
    startWhileTheCloudHoldsBack(QString("/users/*/dv/gateways/") + OFFLINE, sim::HttpResponse{500});
    expectShown("views.DomvariCarousel.failed.cloud", "views.DomvariCarousel.failed.later");
    EXPECT_FALSE(showsText(text("errors.zcloud.connection")) || shows(text("views.DomvariCarousel.failed.text")));
    tourStop("gateways-load-refused");

    // A refresh that gets no answer at all; the request is sent again and again, and given up after 17 minutes.
    tap("retryLoading");
    // The route from the start still holds back requests, and this time nobody writes to the
    // socket. The 20 minutes leave room beyond the 17 after which the application gives up.
    ASSERT_TRUE(clock.advanceUntil([&] { return !active<domvari::DomvariCarousel>()->isRefreshing(); }, 20min));
    expectShown("errors.zcloud.connection", "views.DomvariCarousel.failed.text");
    tourStop("gateways-load-unanswered");
}

TEST_F(GatewayJourney, AFailedLoadShowsAllItSaysAndItsRefreshAboveTheBarOfAPhoneInBothLanguages)
{
    log.allow("Command failed|could not be loaded");
    for (const char *language : {"en_US", "de_DE"}) {
        SCOPED_TRACE(language);
        // The default locale has to be set before the start, so that the run comes up in this
        // language.
        QLocale::setDefault(QLocale(language));
        set("storage.dir", homeFolder().filePath(language));
        useDevice("android-phone");
        // Forgets the socket of the previous language. Otherwise the wait for a held request could
        // end at once on the old one, and the answer would go to the wrong connection.
        heldBack = nullptr;
        startWhileTheCloudHoldsBack(QString("/users/*/dv/gateways/") + OFFLINE);
        ASSERT_TRUE(shows("retryLoading"));
        // Checks one orientation, rotates and checks the other; the rotation after the second
        // check runs before the window is resized.
        for (int turn = 0; turn < 2; ++turn, rotate())
            EXPECT_TRUE(isInView("noGateways")) << window()->width() << "x" << window()->height();

        // Where it cannot fit, it scrolls.
        resize({320, 320});
        // At 320 by 320 the button may lie outside the visible part, so it is scrolled to before
        // its place is checked.
        scrollIntoView("retryLoading");
        EXPECT_TRUE(isInView("retryLoading"));
    }
}

TEST_F(GatewayJourney, TourOfAFirstLoadThatFailsAndARefreshThatTriesAgain)
{
    log.allow("Command failed|could not be loaded");
    startWhileTheCloudHoldsBack(QString("/users/*/dv/gateways/") + OFFLINE);
    EXPECT_TRUE(showsText(text("errors.zcloud.unknownResource")));
    // The cloud did answer, with 404, so the card advises trying later; the texts about the
    // connection and about an unloaded list must stay away.
    EXPECT_TRUE(shows(text("views.DomvariCarousel.failed.title")) && shows(text("views.DomvariCarousel.failed.later"))
                && !shows(text("views.DomvariCarousel.failed.text"))
                && !shows(text("views.DomvariCarousel.unloaded.text")));
    EXPECT_TRUE(triesAgain("retryLoading"));
    tourStop("gateways-load-failed");

    // Removes the offline gateway, the last record. Its path is still held back, so a refresh that
    // asked for it again would wait instead of showing the others.
    gateways.records.removeLast();
    tap("retryLoading");
    ASSERT_SOON(shows("Town house"));
    EXPECT_FALSE(showsText(text("errors.zcloud.unknownResource")));
}

TEST_F(GatewayJourney, TourOfASearchThatRestsInTheBackgroundAndWithoutANetwork)
{
    useDevice("android-phone");
    startWithGateways();
    EXPECT_EQ(active<DomvariCarousel>()->connectionType2(), "CONN_WIFI");
    EXPECT_TRUE(shows(text("views.DomvariCarousel.connection.wifi.short")));
    const mdns::MDNSManager *search = mdns::MDNSManager::getInstance();
    // The search must follow the application into the background and resume on return. It has to
    // run again here, or the check without a network below would prove nothing.
    platform::LifeCycle::getInstance()->setActive(false);
    EXPECT_FALSE(search->started());
    platform::LifeCycle::getInstance()->setActive(true);
    EXPECT_TRUE(search->started());

    // The application is active at this point, so it is the lost network alone that stops the
    // search.
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Off);
    EXPECT_FALSE(search->started());
    EXPECT_EQ(textOf("infoText"), text("views.DomvariItem.noInternetConnection"));
    EXPECT_EQ(item("gatewayPicture")->property("lit"), QVariant(false)) << "out of reach, its lights are dark";
    EXPECT_TRUE(shows(text("views.DomvariCarousel.connection.off.short"))
                && !shows(text("views.DomvariCarousel.connection.wifi.short")));
    tourStop("gateways-no-network");
    // The message has to go by itself once the network is back, without a refresh.
    common::MobileConnectionManager::getInstance()->setConnectionType(common::ConnectionType::Wifi);
    EXPECT_FALSE(shows("infoText"));
}

TEST_F(GatewayJourney, TourOfTheHandOverToTheSeparateApplication)
{
    // Created first, so that the command "domvari" in the desktop entry written later can find it.
    const test::FakeProgram program(homeFolder(), "domvari");
    useDevice("ios-phone");
    startWithGateways();
    tap("openGateway");
    ASSERT_TRUE(active<NativeAppInfoView>());
    tourStop("gateway-app-notice");
    tap("noticePicture");
    EXPECT_THAT(browser.opened, ElementsAre(QUrl(text("views.NativeAppInfoView.link.ios"))));
    tap(text("components.ButtonClose.label"));

    test::writeFile(homeFolder().filePath(".local/share/applications/com.zumrak.domvari.desktop"),
                    "[Desktop Entry]\nExec=domvari %u\nMimeType=x-scheme-handler/zumrakdv;\n");
    tap("openGateway");
    ASSERT_SOON(program.wasCalled());
    EXPECT_THAT(program.arguments(), ElementsAre("zumrakdv://"));
    EXPECT_TRUE(active<DomvariCarousel>());
    // The hand-over needs no session from the cloud, since the other application is merely
    // started.
    EXPECT_THAT(gateways.sessions, ElementsAre());
}

TEST_F(GatewayJourney, AnAndroidWithoutWebViewTellsTheInterfaceThatItIsInTheBrowser)
{
    useDevice("android-phone");
    // Installed before the start, so the whole run sees the old version.
    platform::SystemExtension::install(std::make_unique<OldAndroid>());
    startWithGateways();
    allowBrowser();
    tap("openGateway");
    ASSERT_SOON(!browser.opened.isEmpty());
    // The extra argument comes after the token, and only the query is compared, not the server.
    EXPECT_EQ(browser.opened[0].query(), "token=api-session-1&ifa=1");
}

TEST_F(GatewayJourney, TheKeysOpenTheGatewayOfThePageThatTheyTurnedTo)
{
    startWithGateways();
    // Without the notice, the consent at the end leads straight to the browser.
    model().obsolete43info = false;
    key(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("openGateway"));
    // End turns to the last page, index 2, and Left goes back one to index 1, which is REMOTE. The
    // slide has to finish each time before the focus is checked.
    key(Qt::Key_End);
    clock.advance(ui::Carousel::SLIDE_DURATION);
    EXPECT_TRUE(hasFocus("openGateway"));
    key(Qt::Key_Left);
    clock.advance(ui::Carousel::SLIDE_DURATION);
    EXPECT_TRUE(hasFocus("openGateway"));
    tourStop("gateways-focus");

    key(Qt::Key_Return);
    ASSERT_TRUE(active<ExternalBrowserView>()) << "not the dashboard";
    // Escape refuses without opening anything, and must restore both the page and the focus, so
    // that the next Return asks about the same gateway.
    key(Qt::Key_Escape);
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_TRUE(hasFocus("openGateway")) << "back where the user was";
    EXPECT_EQ(active<DomvariCarousel>()->carousel()->selectedIndex(), 1);
    key(Qt::Key_Return);
    tap(text("views.ExternalBrowserView.allow"));
    ASSERT_SOON(!browser.opened.isEmpty());
    // One request for REMOTE in total: the refused attempt asked the cloud for no address.
    EXPECT_EQ(home.cloud.requests("GET", QByteArray(REMOTE) + "/lightURL").size(), 1);
}
