/*
 * Sets up a household with simulated cameras and gives tests the means to let time pass and to
 * find their way through the app. The waiting helpers build on each other: pass() moves the clock
 * in small steps, within() repeats it until a condition holds, and the navigation runs on
 * within().
 */
#include "journeys/Household.h"

#include "support/Isolation.h"
#include "support/Network.h"
#include "support/window/ItemSearch.h"
#include "tile/views/HomeView.h"
#include "zcloud/views/LoginView.h"

namespace test {
namespace {

/// Shorter than any time-out.
constexpr std::chrono::milliseconds CLOCK_STEP = 250ms;
/// Looking at the window costs far more than moving the clock, so a long wait looks ever more seldom.
constexpr std::chrono::milliseconds MAX_TIME_BETWEEN_LOOKS = 8s;

} // namespace

Household::Household()
{
    log.allow(" - de\\.zumrak\\.");
    log.allow("camera-\\w+ did not expect"); // what a faulty relay passes on

    sim::CameraSite &site = home.cameras;
    const QList<sim::Camera *> owned{&site.boat, &site.cabin, &site.hall};
    // The order of the list pairs cameras with names: boat gets CAMERAS[0], cabin CAMERAS[1] and
    // hall CAMERAS[2].
    for (qsizetype index = 0; sim::Camera * camera : owned) {
        home.cloudCameras.addPeekbox(CAMERAS[index++], camera->mac(), camera->password(), 0, camera->lens.shoot({}));
        camera->lens.shoot({});
        camera->lens.replay();
    }
    home.cloudCameras.addStream(CAMERAS.last(), site.demoStream.url().toString(), sim::DemoStream::DEMO_CAM_ID);
    site.demoStream.lens.shoot({});
    site.demoStream.lens.shoot({});
    site.demoStream.lens.replay();
    site.garden.setRoad(sim::Camera::Road::HolePunching); // or it would be offered for adding
}

Household::~Household()
{
    // A test may end with the network down, so it is put back up here.
    setNetworkUp(true);
}

void Household::pass(std::chrono::milliseconds span)
{
    // The network comes to rest around each step, so answers arrive before a time-out can fire.
    // 600 ms pass as 250, 250 and 100; 0 ms only waits and settles.
    for (awaitQuietNetwork(); span > 0ms; span -= CLOCK_STEP) {
        clock.advance(std::min(span, CLOCK_STEP));
        awaitQuietNetwork();
    }
    settle();
}

bool Household::within(std::chrono::milliseconds span, const std::function<bool()> &condition)
{
    pass(0ms);
    // Steps double from 250 ms up to 8 s and are not cut to the rest of the span: with 1 s
    // allowed, the last look comes after 1.75 s.
    for (auto step = CLOCK_STEP; !condition(); step = std::min(2 * step, MAX_TIME_BETWEEN_LOOKS)) {
        if (span <= 0ms)
            return false;
        pass(step);
        span -= step;
    }
    return true;
}

bool Household::isBusy()
{
    settle();
    return std::ranges::any_of(shownItems(window()->contentItem()), [](const QQuickItem *shown) {
        // Matches the beginning only, as QML appends a suffix of its own to the class name of a
        // type.
        return QByteArrayView(shown->metaObject()->className()).startsWith("BusyIndicator");
    });
}

bool Household::isOnDashboard()
{
    return active<tile::HomeView>();
}

void Household::goToDashboard()
{
    const bool arrived = within(2min, [this] {
        // Each look takes one step towards the dashboard. A busy login is left alone, or the
        // credentials would be typed again during a sign-in.
        if (active<zcloud::LoginView>() && !isBusy()) {
            type("userId", sim::Cloud::USER_ID);
            type("password", home.cloud.account().password);
            key(Qt::Key_Return);
        } else if (!isOnDashboard() && navigator().length() > 1) {
            back();
        }
        return isOnDashboard() && loginModel().isLoggedIn();
    });
    if (!arrived)
        throw std::runtime_error("there is no way to the dashboard from: " + texts().join(" | ").toStdString());
}

void Household::openTile(const QString &family)
{
    const QString label = text("views.home.HomeView.btn_" + family + ".label");
    std::ignore = within(30s, [&] { return shows(label); });
    tap(label);
}

void Household::turnTo(const QString &name)
{
    std::ignore = within(1min, [this] { return !isBusy(); });
    pass(2s);
    for (const char *arrow : {"rightButton", "leftButton"}) {
        // Goes right until the name shows or the arrow is gone, then left, so pages on both sides
        // of the start are seen.
        while (!shows(name) && shows(arrow) && !shows("offlineMessage")) {
            tap(arrow);
            pass(1s);
        }
    }
    item(name);
}

} // namespace test
