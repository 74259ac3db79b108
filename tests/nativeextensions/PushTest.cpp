/*
 * Runs the push client against a simulated push service and checks what it reports, what it keeps
 * in its inbox and how it reconnects. The fixture points the settings at the simulator; start()
 * then restarts the application, connects to the new instance and registers. From there, a
 * notification given to the service comes back as an event, and a test waits until the service
 * sees the client listening before it sends to a running one.
 */
#include "nativeextensions/push/PushNotification.h"

#include "platform/HttpCall.h"
#include "platform/LifeCycle.h"
#include "platform/PushExtension.h"
#include "sim/push/PushService.h"
#include "support/Fixture.h"

using nativeextensions::PushNotification;
using nativeextensions::PushNotificationEvent;
using enum PushNotificationEvent::Type;

namespace {

struct PushTest : test::Fixture
{
    PushTest() { set({{"push.service", service.url().toString()}, {"device.profile", "ios-phone"}}); }

    void start()
    {
        restart();
        // Fetched again after each restart, and connected before registering so that no token or
        // waiting notification is missed.
        auto *push = PushNotification::getInstance();
        QObject::connect(push, &PushNotification::tokenReceived,
                         [this](const QString &token) { tokens.append(token); });
        QObject::connect(push, &PushNotification::notified,
                         [this](const PushNotificationEvent &event) { events.append(event); });
        PushNotification::registerForPushNotification(std::nullopt);
    }

    // Until a token has come, value(0) gives an empty string where an index would be out of range.
    bool isListening() const { return service.isListening(tokens.value(0)); }
    static QJsonArray inbox() { return QJsonDocument::fromJson(PushNotification::inbox().toUtf8()).array(); }

    sim::PushService service;
    QStringList tokens;
    QList<PushNotificationEvent> events;
};

TEST_F(PushTest, TellsForegroundBackgroundAndStartApart)
{
    start();
    ASSERT_SOON(isListening());
    service.send(R"({"gw_id": "1"})");
    ASSERT_SOON(events.size() == 1);

    platform::LifeCycle::getInstance()->setActive(false);
    service.send(R"({"gw_id": 2})");
    ASSERT_SOON(inbox().size() == 2);
    // In the background the notification reaches the inbox at once, while its event waits until
    // the application is active again.
    EXPECT_EQ(events.size(), 1);
    platform::LifeCycle::getInstance()->setActive(true);

    restart();
    // The third one must be sent while nobody listens, or it would count as received by a running
    // application.
    ASSERT_SOON(!isListening());
    service.send(R"({"gw_id": "3"})");
    start();
    ASSERT_SOON(events.size() == 3);

    for (const auto &[index, type] :
         {std::pair(0, ReceivedInForeground), {1, ComingFromNotification}, {2, StartingFromNotification}}) {
        EXPECT_EQ(events[index].type, type);
        // The ids were sent as the string "1", the number 2 and the string "3"; all come out as
        // strings.
        EXPECT_EQ(events[index].gatewayId(), QString::number(index + 1));
    }
    // Each of the two starts reports the token, and it is the same one.
    EXPECT_EQ(tokens, QStringList(2, tokens.first()));
    EXPECT_EQ(inbox().size(), 3);
    // The newest entry comes first.
    EXPECT_EQ(inbox().first()[u"gw_id"], "3");
}

TEST_F(PushTest, BadNotificationsHaveNoPayloadAndTheInboxHasALimit)
{
    log.expect("too large");
    start();
    ASSERT_SOON(isListening());
    service.send(R"({"title": ")" + QByteArray(1000000, 'x') + R"("})");
    service.send("no JSON");
    service.send("[1]");
    // The oversized one gives no event at all. The other two do, but without a payload, since
    // "[1]" is JSON but no object.
    ASSERT_SOON(events.size() == 2);
    EXPECT_FALSE(events[0].payload || events[1].payload);
    EXPECT_TRUE(inbox().isEmpty());

    for (int i = 0; i < 110; ++i)
        service.send("{}");
    // Two bad ones and 110 good ones make 112 events, of which the inbox keeps 100.
    ASSERT_SOON(events.size() == 112);
    EXPECT_EQ(inbox().size(), 100);
}

TEST_F(PushTest, ComesBackAfterTheServiceWasAway)
{
    service.setFault(sim::Fault::Refusing);
    start();
    ASSERT_SOON(log.count("out of reach") == 1);
    service.setFault(sim::Fault::None);
    // The retry hangs on the test's clock, so it has to be moved on by hand.
    clock.advance(2s);
    ASSERT_SOON(isListening());
}

TEST_F(PushTest, ADesktopNeverAsksTheService)
{
    set("device.profile", "desktop");
    start();
    EXPECT_TRUE(platform::PushExtension::getInstance()->findChildren<platform::HttpCall *>().isEmpty());
}

} // namespace
