#include "domvari/views/DomvariSettingsView.h"
#include "domvari/views/DomvariWebView.h"
#include "journeys/GatewayJourney.h"
#include "zcloud/CloudSyncManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace domvari;
using testing::ElementsAre;

namespace {

class GatewayWebViewJourney : public test::GatewayJourney
{
public:
    /// The links of the simulated web interface, from the top.
    enum Link { Edit, Reload, Back, Logout, Dashboard, FullPage, LightPage };

    GatewayWebViewJourney()
    {
        useDevice("android-phone");
        useBrand("other");
    }

    ui::WebView *webView() { return active<DomvariWebView>() ? active<DomvariWebView>()->webView() : nullptr; }

    /// From now on, counts the loads that each gateway web view completes, from the moment that it comes on the
    /// stage: before it has begun to load anything.
    void watchLoads()
    {
        if (std::exchange(_isWatching, true))
            return;
        ui::ViewNavigator *shown = &navigator();
        QObject::connect(shown, &ui::ViewNavigator::activeViewChanged, &_watch, [this, shown] {
            if (auto *view = shown->activeViewAs<DomvariWebView>()) {
                _loads = std::make_unique<QSignalSpy>(view->webView(), &ui::WebView::complete);
                _loadsSeen = 0;
            }
        });
    }

    /// Waits until the interface has served one more page and the web view has loaded and drawn it. The two pages
    /// look alike, and the one before stays in view until the next has come: only the end of a load tells them apart.
    void awaitPage(const sim::WebInterface &interface)
    {
        ASSERT_SOON(webView() && interface.served.size() > _pages[&interface]);
        ++_pages[&interface];
        ASSERT_TRUE(waitAsTimePasses([&] { return _loads && _loads->size() > _loadsSeen; })) << "no load ended";
        _loadsSeen = _loads->size();
        ASSERT_TRUE(waitAsTimePasses([&] { return !webView()->isLoading(); })) << "still busy";
        ASSERT_SOON(isPageDrawn());
    }

    /// Moves the clock as far as real time passes while it waits: on the ticks of its clock the web view looks for a
    /// page whose load the engine has not told the end of, and lets its busy indicator go a moment after a load. No
    /// faster, since the view gives up on a page in time, and its renderer is a process of its own on a busy machine.
    [[nodiscard]] bool waitAsTimePasses(const std::function<bool()> &condition)
    {
        QElapsedTimer passed;
        passed.start();
        return test::waitUntil([&] {
            clock.advance(std::chrono::milliseconds(passed.restart()));
            return condition();
        });
    }

    /// The page's header reaches the right edge.
    bool isPageDrawn() { return picture().pixelColor(window()->width() - 20, 4) == QColor("#3d4a57"); }

    void open(const sim::WebInterface &interface)
    {
        watchLoads();
        tap("openGateway");
        awaitPage(interface);
    }

    /// A page that has just been drawn drops input for a moment, so this taps until the link is taken.
    void follow(Link link)
    {
        const QSignalSpy taken(webView(), &ui::WebView::locationChanging);
        for (int attempt = 0; attempt < 20 && taken.isEmpty(); ++attempt) {
            tapAt({100, 96 + 48 * (int(link) + 0.5)});
            std::ignore = test::waitUntil([&] { return !taken.isEmpty(); }, 1s);
        }
        ASSERT_FALSE(taken.isEmpty());
    }

private:
    QHash<const sim::WebInterface *, qsizetype> _pages;
    bool _isWatching = false;
    std::unique_ptr<QSignalSpy> _loads;
    qsizetype _loadsSeen = 0;
    /// Goes first, and with it what it watches.
    QObject _watch;
};

} // namespace

TEST_F(GatewayWebViewJourney, TourOfTheWebInterfaceThroughTheCloud)
{
    const sim::WebInterface &remote = gateways.remoteInterface;
    startWithGateways();
    nextPage();
    open(remote);
    EXPECT_FALSE(zcloud::CloudSyncManager::instance()->enabled());
    tourStop("gateway-web-view", [this] { return isPageDrawn(); });

    follow(FullPage);
    awaitPage(remote);
    follow(Back);
    ASSERT_TRUE(active<DomvariCarousel>());
    EXPECT_TRUE(zcloud::CloudSyncManager::instance()->enabled());
    ASSERT_SOON(gateways.sessions.isEmpty());

    open(remote);
    follow(LightPage);
    awaitPage(remote);
    follow(Reload);
    awaitPage(remote);
    EXPECT_EQ(gateways.sessions.size(), 2) << "the address was resolved anew";
    follow(Logout);
    EXPECT_TRUE(active<DomvariCarousel>());

    const QString id = QString(REMOTE) + '/';
    EXPECT_THAT(remote.served, ElementsAre(id + "light.html", id + "index.html", id + "index.html", id + "light.html",
                                           id + "light.html"));
}

TEST_F(GatewayWebViewJourney, TheEditLinkLeadsThroughTheSettingsAndBackIntoTheLocalInterface)
{
    const sim::WebInterface &local = gateways.local.webInterface;
    gateways.record(LOCAL).externalAccess = false;
    startWithGateways();
    // The gateway must still count as local, however long the carousel was shown.
    clock.advance(31s);
    open(local);

    follow(Edit);
    ASSERT_TRUE(active<DomvariSettingsView>());
    EXPECT_TRUE(shows("Town house"));
    tap("Cancel");
    awaitPage(local);

    follow(Reload);
    awaitPage(local);
    follow(Dashboard);
    EXPECT_FALSE(active<DomvariWebView>());
    EXPECT_LE(navigator().length(), 2);
}

TEST_F(GatewayWebViewJourney, APendingFragmentIsAppendedOnceAndOnlyToTheLightPage)
{
    startWithGateways();
    QStringList fragments;
    for (const auto page : {DomvariGatewayModel::StartPage::Light, DomvariGatewayModel::StartPage::Full}) {
        DomvariGatewayModel::setStartPage(page);
        model().urlFragment = "#device-events";
        open(gateways.remoteInterface);
        fragments.append(webView()->web()->url().fragment());
        EXPECT_EQ(model().urlFragment, "");
        back();
    }
    EXPECT_THAT(fragments, ElementsAre("device-events", ""));
}

TEST_F(GatewayWebViewJourney, TourOfAWebInterfaceThatFails)
{
    startWithGateways();
    nextPage();
    gateways.setFaults({sim::Fault::Lossy}, 1);
    watchLoads();
    tap("openGateway");
    ASSERT_SOON(shows("retryButton"));
    // A plain sentence, and what the web engine said in small print under it.
    EXPECT_TRUE(shows(text("views.DomvariWebView.failed.help")));
    EXPECT_TRUE(textOf("errorText").contains(" · net::ERR_")) << textOf("errorText").toStdString();
    EXPECT_TRUE(triesAgain("retryButton"));
    tourStop("gateway-web-view-failed");

    gateways.setFault(sim::Fault::None);
    tap("retryButton");
    awaitPage(gateways.remoteInterface);

    log.expect("Command failed: 503");
    gateways.record(REMOTE).disabled = true;
    follow(Reload);
    ASSERT_SOON(showsText(text("error.zcloud.gateway.unreachable")));
    EXPECT_TRUE(active<DomvariWebView>()) << "the old page stays";
}
