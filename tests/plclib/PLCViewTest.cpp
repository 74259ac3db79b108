/*
 * Drives the screen that shows the adapters page by page, from the first search to leaving it
 * again. The simulated clock decides when searches time out and refreshes fall due, and
 * waitForPages() lets the answers arrive before a test reads the pages. The fixture counts
 * refreshes by the requests that reach the hallway adapter, and overlay() turns the message on the
 * screen into a short word that can be compared.
 */
#include "plclib/views/PLCView.h"

#include "PowerlineScreenTest.h"
#include "common/utils/MobileConnectionManager.h"
#include "platform/LifeCycle.h"
#include "plclib/views/PLCSettings.h"
#include "tile/persistence/ApplicationPersistenceManager.h"

using namespace plclib;
using testing::ElementsAre;

namespace {

class PLCViewTest : public test::PowerlineScreenTest
{
public:
    PLCViewTest()
    {
        // Adds one for a request whose key is exactly Local. Requests for Remote or for a single
        // device have other keys and are not counted. The searches made by prepare() count too, so
        // a test must reset the number before it measures.
        QObject::connect(&network.hallwayHost.zhci, &sim::HttpServer::requested, &context,
                         [this](const sim::HttpRequest &request) { refreshes += request.query()["key"] == "Local"; });
    }

    /// The overlay's text key, with "…" while it spins; empty while it is hidden.
    QString overlay()
    {
        for (const QString name : {"ActivateWifi", "AdapterNotFound", "TimeOut"}) {
            // The pointer from qPrintable lasts until the end of this whole expression, so it may
            // be passed on here but not kept in a variable.
            if (shows(text(qPrintable("views.PLC.PLCView.message." + name))))
                return name + (shows("busyIndicator") ? "…" : "");
        }
        return {};
    }

    /// The overlay's picture: each message has the one of what it is about.
    QString picture() { return item("emptyPicture")->property("name").toString(); }

    // The number of names is checked first, so the study's record is looked up only once the list
    // has four entries.
    void waitForPages() { ASSERT_SOON(names().size() == 4 && record(network.study)->txRate() > 0); }

    void turnPage()
    {
        tap("rightButton");
        clock.advance(500ms);
    }

    int refreshes = 0;
};

TEST_F(PLCViewTest, EveryPageShowsItsAdapterAndTheQualityOfItsLink)
{
    network.workshop.rate = 19;
    prepare();
    show<PLCView>();
    waitForPages();

    const std::tuple<const char *, const char *, const char *> pages[] = {
        {"Hallway", "412 Mbit/s", "#00FF00"},
        {"Living room", "412 Mbit/s", "#00FF00"},
        {"Study", "34 Mbit/s", "#FF8D02"},
        {"Workshop", "19 Mbit/s", "#FF0000"},
    };
    for (const auto &[name, rate, color] : pages) {
        EXPECT_EQ(textOf("adapterName"), name);
        EXPECT_THAT(texts(item("signalQuality")), ElementsAre(rate));
        EXPECT_EQ(item("signalQuality")->property("barsColor"), QColor(color));
        // The last page has no button to the right, so the loop ends on the workshop without a
        // tap.
        if (shows("rightButton"))
            turnPage();
    }
    EXPECT_EQ(overlay(), "");
}

TEST_F(PLCViewTest, StaysWithItsAdapterThroughRefreshesAndANewOrder)
{
    prepare();
    show<PLCView>();
    waitForPages();
    turnPage();
    turnPage();
    tap("btn_refresh");
    waitForPages();
    EXPECT_EQ(textOf("adapterName"), "Study");

    tap("picture");
    ASSERT_EQ(navigator().length(), 3);
    EXPECT_EQ(active<PLCSettings>()->adapter()->name(), "Study");
    // The name changes while the settings cover the page, so the view cannot find its adapter
    // again by the old name.
    network.study.name = "Attic";
    back();
    waitForPages();
    EXPECT_EQ(textOf("adapterName"), "Attic");
}

TEST_F(PLCViewTest, SaysThatItSearchesThenThatItFoundNothingAndTriesAgain)
{
    network.hallwayHost.setFault(sim::Fault::Silent);
    network.livingRoomHost.setFault(sim::Fault::Silent);
    // This calls start() and not prepare(), because prepare() also waits for a complete list,
    // which silent adapters never deliver.
    start();
    show<PLCView>();
    EXPECT_EQ(overlay(), "AdapterNotFound…");
    clock.advance(30s);
    EXPECT_EQ(overlay(), "TimeOut");
    EXPECT_EQ(picture(), "picture/icon_DashBoard_plc") << "what it did not find";
    clock.advance(30s);
    EXPECT_EQ(overlay(), "AdapterNotFound…");
    clock.advance(30s);

    tap("btn_refresh");
    // The tap starts the time anew: nothing is shown for nine seconds, the search message appears
    // at ten, and the timeout follows at 10 + 20 = 30 seconds.
    clock.advance(9s);
    EXPECT_EQ(overlay(), "");
    clock.advance(1s);
    EXPECT_EQ(overlay(), "AdapterNotFound…");
    clock.advance(20s);
    EXPECT_EQ(overlay(), "TimeOut");

    network.hallwayHost.setFault(sim::Fault::None);
    tap("btn_refresh");
    waitForPages();
    EXPECT_EQ(overlay(), "");
}

TEST_F(PLCViewTest, RefreshesEveryMinuteAndOnReturnButOnlyWhileItIsInUse)
{
    prepare();
    auto *view = show<PLCView>();
    // Lets a running refresh finish before it sets the counter to zero, and waits again after the
    // time has passed, so that a refresh which fell due is counted in full. A refresh that was
    // already under way does not count.
    const auto refreshesAfter = [&](std::chrono::seconds span) {
        waitForPages();
        refreshes = 0;
        clock.advance(span);
        waitForPages();
        return refreshes;
    };
    EXPECT_EQ(refreshesAfter(59s), 0);
    EXPECT_EQ(refreshesAfter(1s), 1);
    EXPECT_EQ(refreshesAfter(25s), 0);

    platform::LifeCycle::getInstance()->setActive(false);
    platform::LifeCycle::getInstance()->setActive(true);
    EXPECT_TRUE(names().isEmpty());
    // The last refresh was 25 seconds before the pause, so an old minute that ran on would end
    // after 35 more. None within 59 seconds shows that the return began a new minute.
    EXPECT_EQ(refreshesAfter(59s), 0);
    EXPECT_EQ(refreshesAfter(1s), 1);

    view->setEnabled(false);
    EXPECT_EQ(refreshesAfter(90s), 0);
    view->setEnabled(true);
    EXPECT_EQ(refreshesAfter(60s), 1);
    tap("btn_config");
    EXPECT_EQ(refreshesAfter(90s), 0);
}

TEST_F(PLCViewTest, WithoutWifiItAsksForItAndOpensNothing)
{
    prepare();
    network.hallwayHost.setFault(sim::Fault::Silent);
    common::MobileConnectionManager::getInstance()->setWifiActive(false);
    show<PLCView>();
    for (const char *button : {"btn_add", "btn_security", "btn_refresh"}) {
        tap(button);
        EXPECT_TRUE(active<PLCView>());
        EXPECT_EQ(overlay(), "ActivateWifi");
    }

    EXPECT_EQ(picture(), "extra/WiFi");

    // The error is raised by hand, since it would otherwise bring up the message about a missing
    // adapter.
    emit manager()->error({zHCIErrorEvent::ADAPTER_NOT_FOUND});
    EXPECT_EQ(overlay(), "ActivateWifi") << "a search cannot succeed";
    EXPECT_EQ(picture(), "extra/WiFi");
}

TEST_F(PLCViewTest, ReportsEveryRefusalInPlainWords)
{
    prepare();
    show<PLCView>();
    waitForPages();
    manager()->addRemote("AAAA-AAAA-AAAA-AAAA");
    ASSERT_SOON(reports.size() == 1);
    // A text with markup, an object with an unknown key and the key of an unrelated text that may
    // exist must all end in the same general message.
    for (const char *result : {R"("<b>no</b>")", R"({"Unknown.Key": 1})", R"("views.PLC.PLCView.title")"}) {
        answerChangesWith(QByteArray(R"({"result": )") + result + '}');
        const qsizetype before = reports.size();
        manager()->factoryResetNetwork();
        ASSERT_SOON(reports.size() > before);
        // Taking the report out again leaves the one from addRemote, so the last step can expect
        // exactly two.
        EXPECT_EQ(reports.takeLast(), text("errors.plc.notConfirmed"));
    }
    network.hallwayHost.discovery.disconnect(&network.hallwayHost);
    network.hallwayHost.zhci.close();
    manager()->factoryResetNetwork();
    ASSERT_SOON(reports.size() == 2);
    EXPECT_THAT(reports, ElementsAre(text("errors.Local.Device.Commands.AddRemote"), text("errors.plc.unreachable")));
}

TEST_F(PLCViewTest, IsRememberedAsTheLastScreenUntilTheUserLeavesIt)
{
    prepare();
    auto *store = tile::ApplicationPersistenceManager::getInstance();
    show<PLCView>();
    EXPECT_EQ(store->viewName(), "de.zumrak.plclib::PLCView");
    back();
    EXPECT_EQ(store->viewName(), "");
    show<PLCView>();
    tap("btn_start");
    EXPECT_EQ(store->viewName(), "");
}

} // namespace
