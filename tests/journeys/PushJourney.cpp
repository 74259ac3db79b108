/*
 * Plays push notifications through the running application, from a simulated home that sends them
 * to the token the application listens with. Most tests begin with startOn, which signs in and
 * waits for the gateway list. They then hand a payload built by about to receive,
 * receiveInBackground or startBy, according to whether the application is in front, inactive or
 * stopped. What follows depends on the device profile: under Android the inbox opens and its rows
 * lead to the gateway, under iOS the gateway opens directly on return or at a start.
 */
#include "common/persistence/AppLocalStore.h"
#include "domvari/views/DomvariWebView.h"
#include "journeys/GatewayJourney.h"
#include "nativeextensions/push/PushNotification.h"
#include "platform/LifeCycle.h"
#include "tile/views/HomeView.h"
#include "tile/views/PushNotificationView.h"

#include <QProcess>

using tile::PushNotificationView;

namespace {

class PushJourney : public test::GatewayJourney
{
public:
    // Under another brand a gateway opens inside the application.
    PushJourney() { useBuildSettings("<brand>other</brand>"); }

    // Listening is awaited before the sign-in because the token must not depend on a signed-in
    // user. The wait for the gateway list comes last: a notification names a gateway by its id,
    // which is looked up in that list.
    void startOn(const QString &profile)
    {
        useDevice(profile);
        launch();
        ASSERT_SOON(isListening());
        signIn();
        ASSERT_SOON(model().gateways().loadedDone());
        // Only the light page knows the fragment.
        domvari::DomvariGatewayModel::setStartPage(domvari::DomvariGatewayModel::StartPage::Light);
    }

    // Before the application has registered there may be no token; value(0) then gives a default
    // one, where first() would need an element.
    bool isListening() const { return home.push.isListening(home.push.tokens().value(0)); }

    static QByteArray about(const QString &gatewayId, const QString &title = "Front door",
                            const QString &message = "The door was opened.")
    {
        return QJsonDocument(QJsonObject{{"gw_id", gatewayId}, {"title", title}, {"message", message}}).toJson();
    }

    // Arrival is recognised by a change of the stored inbox, so the payload has to alter it; one
    // that leaves the inbox as it was lets the wait run out.
    void receive(const QByteArray &notification)
    {
        const QString before = nativeextensions::PushNotification::inbox();
        home.push.send(notification);
        ASSERT_SOON(nativeextensions::PushNotification::inbox() != before);
        settle();
    }

    // While inactive the application must stay on the dashboard. Activating it is the last step,
    // so the caller sees the screen that the return opened.
    void receiveInBackground(const QByteArray &notification)
    {
        platform::LifeCycle::getInstance()->setActive(false);
        receive(notification);
        EXPECT_TRUE(active<tile::HomeView>());
        platform::LifeCycle::getInstance()->setActive(true);
    }

    // The old connection has to be gone before the notification is sent, or the stopping
    // application could still take it. Nobody signs in here: the gateway list has to load with
    // what startOn left behind.
    void startBy(const QByteArray &notification)
    {
        stop();
        ASSERT_SOON(!isListening());
        home.push.send(notification);
        launch();
        ASSERT_SOON(isListening() && model().gateways().loadedDone());
        leaveStartScreen();
    }

    // The view, the selected gateway and the address are checked in turn, since the page may get
    // its address later than the view appears. Relies on the start page that startOn sets.
    void expectDeviceEventsOf(const QString &gatewayId)
    {
        ASSERT_SOON(active<domvari::DomvariWebView>());
        EXPECT_EQ(model().gateway(), gateway(gatewayId));
        ASSERT_SOON(active<domvari::DomvariWebView>()->webView()->web()->url().fragment() == "device-events");
    }
};

TEST_F(PushJourney, TourOfTheInbox)
{
    startOn("android-phone");
    receive(about(REMOTE, "Smoke detector in the holiday home",
                  "The battery is running low. Please replace it within the next days."));
    ASSERT_TRUE(active<PushNotificationView>());

    // The second notification joins the inbox that is already open: two rows, and no further
    // screen on the navigator.
    receive(about(LOCAL));
    clock.advance(200ms);
    EXPECT_EQ(navigator().length(), 3);
    EXPECT_EQ(findAll("inboxRow").size(), 2);
    tourStop("inbox");
    EXPECT_FALSE(shows("moreBelow"));
    rotate();
    EXPECT_TRUE(shows("moreBelow")) << "on its side the phone shows that the list goes on";
    rotate();

    // The tags must appear as written instead of turning the title bold.
    receive(about(LOCAL, "<b>Markup</b>"));
    clock.advance(200ms);
    EXPECT_TRUE(shows("<b>Markup</b>"));

    tap("clearInbox");
    tap("buttonClose");
    tap("menuButton");
    tap("pushNotification");
    EXPECT_TRUE(shows("emptyInbox"));
    tourStop("inbox-empty");
}

TEST_F(PushJourney, OnAndroidTheInboxOpensOnReturnAndAtStartAndLeadsToTheGateway)
{
    startOn("android-phone");
    receiveInBackground(about(LOCAL));
    EXPECT_TRUE(active<PushNotificationView>());

    // The inbox outlives the restart, so the notification received before it makes the second row.
    startBy(about(REMOTE, "Cellar"));
    ASSERT_TRUE(active<PushNotificationView>());
    EXPECT_EQ(findAll("inboxRow").size(), 2);
    tap("Cellar");
    expectDeviceEventsOf(REMOTE);
}

TEST_F(PushJourney, OnIosAForegroundNotificationWaitsInTheMenu)
{
    startOn("ios-phone");
    receive(about(REMOTE));
    ASSERT_TRUE(active<tile::HomeView>());
    EXPECT_TRUE(shows("noticeIcon"));
    tap("menuButton");
    tap("pushNotification");
    expectDeviceEventsOf(REMOTE);
}

TEST_F(PushJourney, OnIosTheGatewayOpensOnReturnAndAtStart)
{
    startOn("ios-phone");
    receiveInBackground(about(REMOTE));
    expectDeviceEventsOf(REMOTE);

    startBy(about(REMOTE));
    clock.advance(1s);
    expectDeviceEventsOf(REMOTE);
}

TEST_F(PushJourney, AnUnknownGatewayOpensNoOther)
{
    startOn("ios-phone");
    // Another gateway is selected beforehand, so that falling back to the current selection would
    // show up as a session or a pending reopen.
    model().selectDomvariGateway(REMOTE);
    receiveInBackground(about("999"));
    EXPECT_TRUE(active<domvari::DomvariCarousel>());
    EXPECT_FALSE(model().reopen);
    EXPECT_THAT(gateways.sessions, testing::IsEmpty());
}

TEST_F(PushJourney, WithoutTheGatewayListTheUserIsToldAfterThreeTries)
{
    startOn("android-phone");
    stop();
    // The cloud falls silent only after startOn, which needs it for the sign-in and the list. The
    // restarted application then has no list to find the gateway in.
    home.cloud.setFault(sim::Fault::Silent);
    start();
    ASSERT_SOON(isListening());
    receive(about(REMOTE));

    tap("inboxRow");
    // The tries may take 2000 ms in all: at 1999 ms the indicator still turns, and one millisecond
    // later the error has replaced it.
    clock.advance(1999ms);
    EXPECT_TRUE(shows("busyIndicator"));
    clock.advance(1ms);
    EXPECT_TRUE(shows(text("error.zcloud.gateway.unreachable")));
    EXPECT_FALSE(shows("busyIndicator"));
}

TEST_F(PushJourney, ANotificationWaitsForTheSignInAndTheTokenNeedsNoDeviceId)
{
    set("extensions.disabled", "system");
    // Launches by hand because startOn would sign in, and the time before that is what matters
    // here.
    useDevice("ios-phone");
    launch();
    ASSERT_SOON(isListening());
    EXPECT_EQ(common::AppLocalStore::load("PushNotification.token"), home.push.tokens().first());

    platform::LifeCycle::getInstance()->setActive(false);
    QProcess sender;
    sender.start(QCoreApplication::applicationDirPath() + "/tamberu-sim", {"--notify=" + about("999")});
    // Waits for the sender to end as well, since a QProcess must not be destroyed while its
    // program runs.
    ASSERT_SOON(nativeextensions::PushNotification::inbox().contains("999") && sender.state() == QProcess::NotRunning);
    platform::LifeCycle::getInstance()->setActive(true);
    EXPECT_FALSE(application().navigator());

    // Only now can the notification be acted on. Its gateway 999 is unknown, so it leads to the
    // carousel and not to a gateway.
    signIn();
    ASSERT_SOON(model().gateways().loadedDone());
    clock.advance(1s);
    EXPECT_TRUE(active<domvari::DomvariCarousel>());
}

} // namespace
