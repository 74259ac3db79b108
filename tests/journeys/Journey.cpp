/*
 * Sets up, starts, drives and ends one run of the application in the test's own process. Settings
 * and files are written first, launch() builds the application from them, and stop() takes it down
 * while the simulated home stays, so one test can start it several times. start() is launch()
 * followed by a sign-in where one is asked for and by the way past the start screen. Helpers throw
 * when a wait fails, because a failed ASSERT would leave the helper but let the test go on.
 * tourStop() and tapIntoQuestionAbout() check whatever screen the journey has reached.
 */
#include "journeys/Journey.h"

#include "common/utils/LocalizationUtils.h"
#include "platform/LifeCycle.h"
#include "platform/Settings.h"
#include "support/window/ItemSearch.h"
#include "tile/TileManager.h"
#include "tile/views/PushNotificationView.h"
#include "tile/views/StartView.h"
#include "ui/icons/IconSet.h"
#include "ui/theme/Colors.h"

namespace test {
namespace {

/// TAMBERU_TOUR_WINDOW=WIDTHxHEIGHT, such as 320x320, takes every picture of the tour at that size of the window,
/// upright and turned. Invalid when it is not set.
QSize tourWindowSize()
{
    // "320x320" splits into two parts and gives QSize(320, 320). An unset variable splits into one
    // empty part, so the invalid QSize() is returned and tourStop() leaves the window alone.
    const QStringList sides = qEnvironmentVariable("TAMBERU_TOUR_WINDOW").split(u'x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

} // namespace

Journey::Journey()
{
    set(home.settings());
    set("device.profile", qEnvironmentVariable("TAMBERU_TOUR_PROFILE", "desktop"));
    // The default locale is set before anything is launched, and tourStop() reads it back for the
    // names of its pictures. A test may replace it before start().
    QLocale::setDefault(QLocale(qEnvironmentVariable("TAMBERU_TOUR_LANGUAGE", "en_US")));
}

void Journey::useDevice(const QString &profile)
{
    set("device.profile", profile);
    // An application that is still running is ended here, so a test can change the device halfway
    // and launch again.
    stop();
}

void Journey::useBuildSettings(const QString &elements)
{
    const QString path = homeFolder().filePath("build-settings.xml");
    // The elements go in unescaped, so they must be well-formed XML by themselves.
    writeFile(path, "<settings>" + elements.toUtf8() + "</settings>");
    set("build.settings", path);
}

void Journey::launch()
{
    // The instance comes before the launcher, and stop() lets go of them in the reverse order.
    _instance.emplace();
    _launcher = std::make_unique<app::Launcher>();
    QObject::connect(platform::LifeCycle::getInstance(), &platform::LifeCycle::exitRequested,
                     [this] { ++exitRequests; });
    // The launcher has its window at once, while application() can still be null. The wait has to
    // end before application() is used, as that dereferences the pointer.
    attach(_launcher->window());
    if (!waitUntil([this] { return _launcher->application() != nullptr; }))
        throw std::runtime_error("the application did not start");
    settle();
}

void Journey::start()
{
    launch();
    // signIn() passes the start screen itself, hence the early return.
    if (loginModel().showLoginView()) {
        signIn();
        return;
    }
    // With the account switched off or the cloud at fault no automatic login is to be expected,
    // and waiting for one would end in the exception.
    const bool signsInByItself = context().account.isSwitchedOn() && home.cloud.isSound();
    if (signsInByItself && !waitUntil([this] { return loginModel().isLoggedIn(); }))
        throw std::runtime_error("the stored credentials did not sign in");
    leaveStartScreen();
}

void Journey::submitLogin(const QString &userId, const QString &password)
{
    type("userId", userId);
    type("password", password);
    key(Qt::Key_Return);
    // Either outcome ends the wait, so a refused login returns normally and the caller can look at
    // the fault. signIn() is the one that turns it into an exception.
    if (!waitUntil([this] { return loginModel().isLoggedIn() || !loginModel().lastFault().code.isEmpty(); }))
        throw std::runtime_error("the login never ended");
    settle();
}

void Journey::signIn(const QString &userId, const QString &password)
{
    submitLogin(userId, password);
    if (!loginModel().isLoggedIn())
        throw std::runtime_error("the login failed with " + loginModel().lastFault().code.toStdString());
    leaveStartScreen();
}

void Journey::signOut()
{
    tap("menuButton");
    tap("logout");
}

void Journey::leaveStartScreen()
{
    // A store that has no file yet reports a moment later; one behind the form API reports when the cloud has answered.
    const auto tilesAreReady = [] { return tile::TileManager::getInstance()->areTilesInitialized(); };
    if (!tilesAreReady())
        clock.advance(200ms);
    if (!waitUntil(tilesAreReady))
        throw std::runtime_error("the tiles were never initialized");
    // active() settles first, so this sees the screen that is up once the tiles are ready. The
    // grace is spent only where the start screen is still shown.
    if (active<tile::StartView>())
        clock.advance(tile::StartView::GRACE);
    settle();
}

// While there is no token yet, value(0) gives a default value instead of reading past the end, so
// the wait may begin early.
void Journey::passThroughTheInbox()
{
    // The token comes with the sign-in.
    if (!waitUntil([this] { return home.push.isListening(home.push.tokens().value(0)); }))
        throw std::runtime_error("the push service never got the application's token");
    home.push.send(R"({"title": "Front door", "message": "The door was opened."})");
    if (!waitUntil([this] { return active<tile::PushNotificationView>() != nullptr; }))
        throw std::runtime_error("the notification opened no inbox");
    back();
}

void Journey::stop()
{
    // Resetting an empty holder does nothing, so this may run before a first launch and again from
    // TearDown().
    _launcher.reset();
    _instance.reset();
    restart();
}

void Journey::tapIntoQuestionAbout(const Target &button, const QString &purpose)
{
    // A red button shows its colour on its face, a flat one in its ink.
    const auto colourOf = [this](const Target &target) {
        const QQuickItem *shown = item(target);
        // The button must have a background item with a colour. A fully transparent face has alpha
        // 0, and then the button's own colour counts.
        const QColor face = shown->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        return face.alpha() > 0 ? face : shown->property("color").value<QColor>();
    };
    // A red button has its picture before its label, a flat one as its icon.
    const auto drawingOf = [this](const Target &target) {
        const QQuickItem *shown = item(target);
        const QVariant type = shown->property("iconType");
        const ui::IconSet::Entry *icon =
            ui::IconSet::find((type.isValid() ? type : shown->property("iconName")).toString());
        return icon ? icon->drawing : QString();
    };
    // Both are read before the tap, while the button is still on the screen shown.
    const QColor colour = colourOf(button);
    const QString drawing = drawingOf(button);
    EXPECT_EQ(colour, QColor(ui::Colors::DANGER));
    tap(button);
    // "Remove" becomes the key components.ButtonApply.remove.
    EXPECT_EQ(textOf("buttonApply"), text("components.ButtonApply." + purpose.toLower()));
    EXPECT_EQ(textOf("buttonCancel"), text("components.ButtonCancel.label"));
    EXPECT_EQ(colourOf("buttonApply"), colour);
    EXPECT_EQ(drawing, drawingOf("buttonApply")) << "the same picture as the button";
}

QString Journey::text(const QString &key, const QStringList &parameters)
{
    return common::LocalizationUtils::getString(key, parameters);
}

void Journey::tourStop(const QString &name, const std::function<bool()> &isDrawn)
{
    const QDir folder(
        qEnvironmentVariable("TAMBERU_TOUR_FOLDER", QCoreApplication::applicationDirPath() + "/../pictures"));
    folder.mkpath(".");
    // The journey goes on at its own size: some of them tap at places in the window.
    const QSize journeySize = window()->size();
    const QSize size = tourWindowSize();
    if (size.isValid())
        resize(size);
    // Each turn ends with rotate(), so after two of them the window stands as it did at the start.
    for (int turn = 0; turn < 2; ++turn) {
        const QStringList parts{name, platform::Settings::getInstance()->text("device.profile"),
                                window()->width() > window()->height() ? "landscape" : "portrait", QLocale().name(),
                                "png"};
        // Waited for in both turns, since the rotated window has to be drawn again. Without a
        // condition there is no wait.
        EXPECT_TRUE(!isDrawn || waitUntil(isDrawn));
        EXPECT_FALSE(showsText("missing text")) << name.toStdString();
        for (QQuickItem *shown : shownItems(window()->contentItem())) {
            // A button that screen readers can reach needs a name. Being an expectation, a
            // nameless one is reported and the picture is still saved.
            if (shown->inherits("QQuickAbstractButton") && !isIgnoredByScreenReaders(shown)) {
                EXPECT_NE(accessibleName(shown), "")
                    << name.toStdString() << ": " << shown->metaObject()->className() << " "
                    << shown->objectName().toStdString() << " in " << shown->parentItem()->metaObject()->className();
            }
        }
        EXPECT_TRUE(picture().save(folder.filePath(parts.join(u'.'))));
        rotate();
    }
    if (size.isValid())
        resize(journeySize);
}

} // namespace test
