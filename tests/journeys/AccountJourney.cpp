#include "journeys/Journey.h"

#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "nativeextensions/push/PushNotification.h"
#include "support/Network.h"
#include "tile/TileManager.h"
#include "zcloud/views/ChangePasswordView.h"
#include "zcloud/views/LoginView.h"
#include "zcloud/views/PrivacyPolicyView.h"
#include "zcloud/views/RegistrationDoneView.h"

#include <QDirIterator>
#include <QTest>

using namespace zcloud;

namespace {

constexpr auto USER_ID = sim::Cloud::USER_ID;
constexpr auto PASSWORD = sim::Cloud::PASSWORD;

struct AccountJourney : test::Journey
{
    AccountJourney() { log.allow("Command failed"); }

    bool isSignedOut() { return active<LoginView>() && !application().navigator(); }

    /// The objectName of the focused control, or of the nearest item around it that has one.
    QString focusedName()
    {
        for (const QQuickItem *item = window()->activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        return {};
    }

    /// Sends the filled-in form to a cloud that never answers; true once the check shows.
    bool signInUnanswered()
    {
        home.cloud.setFault(sim::Fault::Silent);
        launch();
        type("userId", USER_ID);
        type("password", PASSWORD);
        tap("buttonApply");
        return shows(text("views.home.LoginView.checking"));
    }

    void openMenu()
    {
        // The menu is on the dashboard, which a build with a single tile does not have.
        tile::TileManager *tiles = tile::TileManager::getInstance();
        tiles->setEnabledTiles(std::max(2, tiles->enabledTiles()));
        tiles->setMustSkipHomeView(false);
        tiles->goToHomeView();
        tap("menuButton");
    }

    void choose(const char *field, const QString &labelKey)
    {
        tap(field);
        tap(text(labelKey));
        tap("buttonApply");
    }

    void expectNoTraceOf(const QString &secret)
    {
        const QStringList forms{secret, (USER_ID + (u':' + secret)).toUtf8().toBase64()};
        for (const QString &form : forms) {
            EXPECT_THAT(log.lines().filter(form), testing::IsEmpty());
            for (QDirIterator files(homeFolder().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 files.hasNext();)
                EXPECT_FALSE(test::readFile(files.next()).contains(form.toUtf8())) << files.filePath().toStdString();
        }
    }
};

TEST_F(AccountJourney, TourOfSigningIn)
{
    launch();
    tourStop("login");
    tap("whyRegister");
    tourStop("why-register");
    tap("buttonClose");
    tap("privacyPolicy");
    const auto *policy = active<PrivacyPolicyView>();
    if (common::Utils::isDesktop()) {
        EXPECT_TRUE(textOf("plainText").contains("Tamberu"));
    } else {
        QSignalSpy loaded(policy->property("webView").value<ui::WebView *>(), &ui::WebView::complete);
        ASSERT_SOON(loaded.count() == 1);
        clock.advance(ui::WebView::SETTLING_TIME);
    }
    tourStop("privacy-policy", [this, last = QImage()]() mutable {
        // The ink is bluish, and reaches into the right half once the page is drawn at this width. Right after a turn
        // the engine still shows the page as it was laid out before, so the picture must also have come to rest.
        const QRect page = shows("web") ? placeOf("web").toRect() : QRect();
        if (page.isNull())
            return true;
        // Not the last rows, where the line above the bar may lie.
        const QImage right = picture().copy(page.adjusted(page.width() * 6 / 10, 0, 0, -8));
        const bool drawn = !right.allGray() && right == last;
        last = right;
        return drawn;
    });
    back();

    submitLogin(USER_ID, "not my password");
    EXPECT_EQ(textOf("errorLabel"), text("errors.zcloud.auth.badCredentials"));
    tourStop("login-refused");

    home.cloud.setFault(sim::Fault::Slow);
    const qsizetype calls = home.cloud.requests("GET", "/access").size();
    type("password", PASSWORD);
    tap("buttonApply");
    EXPECT_FALSE(shows("errorLabel"));
    tourStop("login-checking");
    tap("buttonCancel");
    EXPECT_FALSE(shows(text("views.home.LoginView.checking")));

    ASSERT_SOON(home.cloud.requests("GET", "/access").size() > calls);
    home.cloud.setFault(sim::Fault::None);
    clock.advance(sim::Device::SLOW_DELAY);
    ASSERT_SOON(application().navigator());
}

TEST_F(AccountJourney, TheKeyboardIsEnoughToSignInAndTheNextStartNeedsNothing)
{
    launch();
    type(USER_ID);
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(log.count("Signing in"), 0);
    type(PASSWORD);
    EXPECT_EQ(item("password")->property("input").value<QObject *>()->property("displayText").toString(),
              QString(qstrlen(PASSWORD), u'•'));
    key(Qt::Key_Return);
    ASSERT_SOON(application().navigator());
    EXPECT_THAT(home.cloud.requests("GET", "/access").first().headers["user-agent"].toStdString(),
                testing::MatchesRegex("Tamberu Version [^;]+;Linux [^;]+;"));

    stop();
    launch();
    EXPECT_TRUE(application().navigator());
    ASSERT_SOON(loginModel().isLoggedIn());
    expectNoTraceOf(PASSWORD);
}

TEST_F(AccountJourney, EveryRefusalIsExplained)
{
    using enum sim::Account::State;
    const std::pair<sim::Account::State, const char *> cases[] = {{Locked, "errors.zcloud.auth.locked"},
                                                                  {Disabled, "errors.zcloud.auth.disabled"},
                                                                  {Expired, "errors.zcloud.authentication"},
                                                                  {Barred, "errors.zcloud.authentication"}};
    launch();
    for (const auto &[state, key] : cases) {
        home.cloud.account().state = state;
        submitLogin(USER_ID, PASSWORD);
        EXPECT_EQ(textOf("errorLabel"), text(key));
    }
    home.cloud.setAway(true);
    submitLogin(USER_ID, PASSWORD);
    EXPECT_EQ(textOf("errorLabel"), text("errors.zcloud.connection"));

    common::MobileConnectionManager::getInstance()->setConnectionType(common::MobileConnectionManager::OFF);
    EXPECT_TRUE(isSignedOut());
}

TEST_F(AccountJourney, TourOfASignInThatTheCloudLeavesUnanswered)
{
    EXPECT_TRUE(signInUnanswered());

    // The online check gets no answer either, and its next ping gives the form back while the login waits on.
    ASSERT_TRUE(clock.advanceUntil([&] { return !shows(text("views.home.LoginView.checking")); }, 2min));
    EXPECT_EQ(textOf("errorLabel"), text("errors.zcloud.connection"));
    EXPECT_EQ(textOf("password"), PASSWORD);
    tourStop("login-unanswered");
    clock.advance(3min);
    // A ping sent at the end must reach the silent cloud, or it would be answered once the cloud is back, and the
    // answer would sign in before the tap.
    test::awaitQuietNetwork();
    EXPECT_EQ(textOf("errorLabel"), text("errors.zcloud.connection"));

    home.cloud.setFault(sim::Fault::None);
    tap("buttonApply");
    EXPECT_FALSE(shows("errorLabel"));
    ASSERT_SOON(application().navigator());
}

TEST_F(AccountJourney, OnlyAPasswordThatTheCloudRefusedIsSelectedForRetyping)
{
    using enum sim::Account::State;
    const auto selection = [this] {
        return item("password")->property("input").value<QObject *>()->property("selectedText").toString();
    };
    struct Case
    {
        sim::Account::State account;
        sim::Fault cloud;
        const char *password;
        const char *message;
        bool isSelected;
    };
    const Case cases[] = {
        {Active, sim::Fault::Refusing, PASSWORD, "error.zcloud.gateway.unreachable", false},
        {Active, sim::Fault::None, "not my password", "errors.zcloud.auth.badCredentials", true},
        {Locked, sim::Fault::None, PASSWORD, "errors.zcloud.auth.locked", false},
        {Disabled, sim::Fault::None, PASSWORD, "errors.zcloud.auth.disabled", false},
        // A refusal with a cause that this version does not know, and one with no cause at all.
        {Expired, sim::Fault::None, PASSWORD, "errors.zcloud.authentication", false},
        {Barred, sim::Fault::None, PASSWORD, "errors.zcloud.authentication", false},
    };
    launch();
    for (const Case &refusal : cases) {
        SCOPED_TRACE(refusal.message);
        home.cloud.account().state = refusal.account;
        home.cloud.setFault(refusal.cloud);
        submitLogin(USER_ID, refusal.password);
        EXPECT_EQ(textOf("errorLabel"), text(refusal.message));
        EXPECT_EQ(selection(), refusal.isSelected && common::Utils::isDesktop() ? refusal.password : "");
    }
}

TEST_F(AccountJourney, TheLinksOfTheLoginScreenLeadOnAndBackComesBackToIt)
{
    launch();
    tap("lostPassword");
    tap("register");
    EXPECT_THAT(browser.opened, testing::ElementsAre(home.cloud.server().url("/pages/lost-password"),
                                                     home.cloud.server().url("/pages/register")));

    type("userId", "half typed");
    tap("whyRegister");
    back();
    EXPECT_EQ(textOf("userId"), "half typed");
    back();
    EXPECT_TRUE(active<LoginView>()) << "a desktop's Back ends nothing at the bottom";
    EXPECT_EQ(exitRequests, 0);
}

TEST_F(AccountJourney, TheHomeStaysUsableWhileTheCloudIsAway)
{
    start();
    stop();
    home.cloud.setAway(true);
    start();
    EXPECT_TRUE(application().navigator());
    ASSERT_SOON(home.cloud.requests("GET", "/check").size() >= 2);
    EXPECT_FALSE(loginModel().isLoggedIn());

    const QPointer stack = application().navigator();
    home.cloud.setAway(false);
    EXPECT_TRUE(clock.advanceUntil([&] { return loginModel().isLoggedIn(); }, 3min));
    settle();
    EXPECT_TRUE(stack);
}

TEST_F(AccountJourney, ARefusalInMidUseSignsOutAndSaysWhy)
{
    start();
    openMenu();
    tap("changePassword");
    type("newPassword", "a brand new one");
    type("passverify", "a brand new one");
    home.cloud.account().password = "changed elsewhere";
    tap("buttonApply");

    ASSERT_SOON(isSignedOut());
    EXPECT_EQ(textOf("errorLabel"), text("errors.zcloud.authentication"));
    EXPECT_EQ(textOf("userId"), USER_ID);
    signIn(USER_ID, "changed elsewhere");
    EXPECT_FALSE(active<ChangePasswordView>());
}

TEST_F(AccountJourney, TourOfChangingThePasswordAndSigningOut)
{
    const auto submit = [&](const QString &password, const QString &repeated) {
        type("newPassword", password);
        type("passverify", repeated);
        tap("buttonApply");
    };
    start();
    openMenu();
    tap("changePassword");
    tourStop("change-password");

    submit("one thing", "another thing");
    // Told where it is mended, and the first field keeps saying what it is.
    EXPECT_TRUE(item(text("views.home.password.mismatch"), item("passverify"))->isVisible());
    EXPECT_TRUE(shows(text("views.home.ChangePasswordView.password")));
    tourStop("change-password-mismatch");
    submit("short", "short");
    ASSERT_SOON(shows(text("zumrak.form.errors.user.password.tooShort")));
    EXPECT_EQ(home.cloud.requests("PUT", "/password").size(), 1);
    tourStop("change-password-refused");

    // The user types on while the cloud takes its time.
    home.cloud.setFault(sim::Fault::Slow);
    submit("evening-tide-42", "evening-tide-42");
    active<ChangePasswordView>()->property("tin_password").value<ui::TextInput *>()->setText("typed on");
    ASSERT_SOON(home.cloud.requests("PUT", "/password").size() == 2);
    home.cloud.setFault(sim::Fault::None);
    clock.advance(sim::Device::SLOW_DELAY);
    ASSERT_SOON(!active<ChangePasswordView>());
    EXPECT_EQ(home.cloud.account().password, "evening-tide-42");

    stop();
    start();
    expectNoTraceOf("evening-tide-42");
    openMenu();
    tap("logout");
    ASSERT_TRUE(isSignedOut());
    EXPECT_EQ(textOf("userId"), USER_ID);
    EXPECT_EQ(textOf("password"), "");

    stop();
    launch();
    EXPECT_TRUE(isSignedOut());
}

TEST_F(AccountJourney, TourOfRegistering)
{
    if (common::Utils::isDesktop())
        useDevice("android-phone");
    launch();
    tap("register");
    tourStop("registration");
    tap("buttonApply");
    EXPECT_TRUE(shows(text("views.home.RegistrationView.emailRequired")));
    EXPECT_TRUE(home.cloud.requests("POST", "/register").isEmpty());

    type("zumrakId", USER_ID);
    type("password", "morning-dew-11");
    type("passverify", "morning-dew-11");
    type("firstname", "Kim");
    type("lastname", "Sato");
    tap("country");
    tap(text("zumrak.countries.IT"));
    key(Qt::Key_Down);
    tap(text("zumrak.countries.line"));
    tourStop("registration-countries");
    tap("buttonApply");
    choose("language", "zumrak.config.language.dutch");
    tap("buttonApply");
    ASSERT_SOON(shows(text("zumrak.form.errors.user.email.taken")));
    EXPECT_TRUE(hasFocus("zumrakId") && isInView("zumrakId") && isInView(text("views.home.RegistrationView.access")));
    EXPECT_TRUE(shows(text("zumrak.form.errors.terms")));
    tourStop("registration-refused");

    type("zumrakId", "kim@home.example");
    scrollIntoView("terms");
    const QRectF box = placeOf(item("checkBox", item("terms")));
    tapAt({box.left() + 12, box.center().y()});
    tap("buttonApply");
    ASSERT_SOON(active<RegistrationDoneView>());
    const QJsonObject sent = home.cloud.requests("POST", "/register").last().json();
    EXPECT_EQ(sent["country"], "AF"); // the first of the others by name
    EXPECT_EQ(sent["language"], "nl");
    tourStop("registration-done");

    tap("buttonClose");
    EXPECT_EQ(textOf("userId"), "kim@home.example");
    signIn("kim@home.example", "morning-dew-11");
    EXPECT_EQ(context().account.userModel.firstname(), "Kim");
    expectNoTraceOf("morning-dew-11");
}

TEST_F(AccountJourney, TourOfARegistrationThatGoesOnAtTheRepetitionThatDiffers)
{
    useDevice("android-phone");
    launch();
    rotate();
    tap("register");
    for (const char *field : {"zumrakId", "password", "firstname", "lastname"})
        type(field, "something");
    type("passverify", "something else");
    choose("country", "zumrak.countries.IT");
    scrollIntoView("terms");
    tap("buttonApply");

    const QString mismatch = text("views.home.password.mismatch");
    ASSERT_TRUE(find(mismatch, item("passverify")));
    EXPECT_FALSE(find(mismatch, item("password")));
    EXPECT_TRUE(hasFocus("passverify") && isInView("passverify"));
    EXPECT_TRUE(isInView(text("views.home.RegistrationView.passverify") + " *"));
    EXPECT_TRUE(shows(text("views.home.RegistrationView.password") + " *"));
    EXPECT_TRUE(home.cloud.requests("POST", "/register").isEmpty());
    tourStop("registration-mismatch");

    type("passverify", "something");
    tap("buttonApply");
    ASSERT_SOON(home.cloud.requests("POST", "/register").size() == 1);
}

TEST_F(AccountJourney, AFailedRegistrationSaysSoAndLeavingForgetsOnlyThePasswords)
{
    useDevice("ios-phone");
    launch();
    tap("register");
    for (const char *field : {"zumrakId", "password", "passverify", "firstname", "lastname"})
        type(field, "something");

    const std::pair<QByteArray, const char *> answers[] = {
        {"<html>", "errors.zcloud.connection"},
        {R"({"errors": ["unheard.of"]})", "errors.zcloud.refused"},
        {"", "errors.zcloud.connection"},
        {"{}", "errors.zcloud.refused"},
    };
    for (const auto &[body, key] : answers) {
        home.cloud.server().route("POST", "/register", [body = body](auto &) { return sim::HttpResponse{200, body}; });
        tap("buttonApply");
        ASSERT_SOON(shows(text(key)));
        EXPECT_TRUE(isInView("errorLabel"));
    }

    tap("buttonCancel");
    tap("register");
    EXPECT_EQ(textOf("firstname"), "something");
    EXPECT_EQ(textOf("password") + textOf("passverify"), "");
}

TEST_F(AccountJourney, AnotherUserDoesNotGetTheLastOnesNotifications)
{
    using nativeextensions::PushNotification;
    useDevice("ios-phone");
    start();
    PushNotification::registerForPushNotification(std::nullopt);
    ASSERT_SOON(home.push.isListening(home.push.tokens().value(0)));
    home.push.send(R"({"alert": "The door is open"})");
    ASSERT_SOON(PushNotification::inbox().contains("door"));

    loginModel().logout();
    submitLogin(USER_ID, "mistyped");
    EXPECT_TRUE(PushNotification::inbox().contains("door"));
    submitLogin("kim@home.example", "mistyped");
    EXPECT_FALSE(PushNotification::inbox().contains("door"));
}

TEST_F(AccountJourney, AnOriginThatTheCredentialsCanNeverReachIsNamedAtTheStart)
{
    set("cloud.origins",
        "http://someone:secret@files.cloud.example:8080/demo, http://127.0.0.10:8440, https://cloud.example");
    log.expect("cloud.origins names http://files.cloud.example:8080 over plain http beyond this machine: the account's "
               "credentials never go there, so the demo stream from it goes without the login");
    launch();
    EXPECT_EQ(log.count("cloud.origins names"), 1);
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(AccountJourney, WithoutACloudThereIsNoLoginAndNoAccountInTheMenu)
{
    set("cloud.access", "");
    start();
    openMenu();
    EXPECT_TRUE(shows("privacyPolicy"));
    EXPECT_FALSE(shows("changePassword") || shows("logout"));
}

TEST_F(AccountJourney, EscapeAndBackKeepTheDesktopsLoginScreenWithWhatWasTyped)
{
    launch();
    type("userId", USER_ID);
    type("password", PASSWORD);
    key(Qt::Key_Escape);
    key(Qt::Key_Left, Qt::AltModifier);
    key(Qt::Key_Back);
    QTest::mouseClick(window(), Qt::BackButton);
    EXPECT_EQ(exitRequests, 0);
    EXPECT_TRUE(active<LoginView>());
    EXPECT_EQ(textOf("userId"), USER_ID);
    EXPECT_EQ(textOf("password"), PASSWORD);
}

TEST_F(AccountJourney, BackDuringTheCheckCancelsItOnAPhoneAndOnlyThenLeaves)
{
    useDevice("android-phone");
    ASSERT_TRUE(signInUnanswered());
    back();
    EXPECT_FALSE(shows(text("views.home.LoginView.checking")));
    EXPECT_TRUE(active<LoginView>());
    EXPECT_EQ(exitRequests, 0);
    back();
    EXPECT_EQ(exitRequests, 1);
}

TEST_F(AccountJourney, TheFormUnderTheCheckIsOutOfReachAndCancellingGoesBackToWhereTheUserWas)
{
    const QStringList covered{"userId", "password", "lostPassword", "register", "whyRegister", "privacyPolicy"};
    // Where the user starts the check, and how it ends.
    const struct
    {
        const char *start;
        Qt::Key ending;
        Qt::KeyboardModifiers modifiers = {};
    } cases[] = {{"password", Qt::Key_Escape},
                 {"buttonApply", Qt::Key_Escape},
                 {"buttonApply", Qt::Key_Space},
                 {"password", Qt::Key_Back},
                 {"buttonApply", Qt::Key_Left, Qt::AltModifier}};
    home.cloud.setFault(sim::Fault::Silent);
    launch();
    type("userId", USER_ID);
    type("password", PASSWORD);
    for (const auto &[start, ending, modifiers] : cases) {
        SCOPED_TRACE(std::string(start) + " " + QKeySequence(ending | modifiers).toString().toStdString());
        tabTo(start);
        key(Qt::Key_Return);
        ASSERT_TRUE(shows(text("views.home.LoginView.checking")));
        EXPECT_THAT(covered, testing::Not(testing::Contains(focusedName())));
        QStringList reached;
        for (int stop = 0; stop < 8; ++stop) {
            key(Qt::Key_Tab);
            reached << focusedName();
            // Enter on whatever else the keys reach must not act either.
            if (reached.last() != "buttonCancel")
                key(Qt::Key_Return);
        }
        EXPECT_THAT(reached, testing::Not(testing::Contains(testing::AnyOfArray(covered))));
        EXPECT_THAT(reached, testing::Contains("buttonCancel"));
        EXPECT_THAT(browser.opened, testing::IsEmpty());
        EXPECT_TRUE(active<LoginView>());
        ASSERT_TRUE(shows(text("views.home.LoginView.checking")));

        if (ending == Qt::Key_Space)
            tabTo("buttonCancel");
        key(ending, modifiers);
        EXPECT_FALSE(shows(text("views.home.LoginView.checking")));
        EXPECT_EQ(focusedName(), start);
        EXPECT_EQ(exitRequests, 0);
    }
}

} // namespace
