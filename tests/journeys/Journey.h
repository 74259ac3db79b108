// The whole application in a real window, against the simulated home.
#pragma once

#include "app/Launcher.h"
#include "app/TamberuMobile.h"
#include "platform/SingleInstance.h"
#include "sim/Home.h"
#include "support/Fixture.h"
#include "support/window/WindowDriver.h"

namespace test {

/// The journeys whose names begin with "Tour" make up the tour (`scripts/run --tour`). Between them they pass every
/// screen and call tourStop() there. The tour runs them in each profile and language, so they find things by
/// objectName or text(), never by English words, and choose a profile only for a screen that needs one.
class Journey : public Fixture, public WindowDriver
{
public:
    Journey();

    void TearDown() override { stop(); }

    /// Before start(): "desktop" (the default), "android-phone", "android-tablet", "ios-phone" or "ios-tablet".
    void useDevice(const QString &profile);
    /// Before start(): the content of the `settings` element, such as "<brand>other</brand>".
    void useBuildSettings(const QString &elements);

    /// Starts the application, signs in where it asks for that, and returns once the start screen has moved on. With
    /// stored credentials it waits for the automatic login, unless the cloud has a fault.
    void start();
    /// Starts it, but moves no time and does not sign in: the login screen or the start screen may be waiting.
    void launch();
    /// Fills in the login screen and sends it, and returns once the cloud has answered.
    void submitLogin(const QString &userId, const QString &password);
    /// From the login screen to beyond the start screen.
    void signIn(const QString &userId = sim::Cloud::USER_ID, const QString &password = sim::Cloud::PASSWORD);
    /// From the dashboard to the login screen.
    void signOut();
    /// Ends the application as the end of its process would. The storage and the home stay.
    void stop();

    app::TamberuMobile &application() { return *_launcher->application(); }
    app::ApplicationContext &context() { return application().applicationContext(); }
    zcloud::LoginModel &loginModel() { return context().account.loginModel; }
    ui::ViewNavigator &navigator() { return *application().shownNavigator(); }

    /// The screen that is shown if it is a `V`, else null.
    template <class V>
    V *active()
    {
        settle();
        return navigator().activeViewAs<V>();
    }

    void back() { key(Qt::Key_Back); }
    /// In an Android profile, once signed in: a notification opens the inbox over the screen shown, and Back leaves it.
    void passThroughTheInbox();
    /// How often the application has asked to end.
    int exitRequests = 0;

    /// Taps a button that asks before something that cannot be undone, and expects the question's Yes to name that
    /// action ("Remove" or "Reset") in the button's danger colour, beside Cancel.
    void tapIntoQuestionAbout(const Target &button, const QString &purpose);

    /// Whether a button that tries again shows it by the picture of a new search, as every such button does.
    bool triesAgain(const Target &button) { return item(button)->property("iconName") == "normal_40x40/Refresh"; }

    /// The text of a key in the language of the run.
    static QString text(const QString &key, const QStringList &parameters = {});

    /// Saves `<name>.<profile>.<orientation>.<language>.png` both ways round: into the tour's folder, or else into
    /// `pictures` in the build folder.
    /// `isDrawn` is waited for before each picture, where another process draws part of it.
    void tourStop(const QString &name, const std::function<bool()> &isDrawn = {});

    sim::Home home;

protected:
    void leaveStartScreen();

private:
    std::optional<platform::SingleInstance> _instance;
    std::unique_ptr<app::Launcher> _launcher;
};

} // namespace test
