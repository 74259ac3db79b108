/*
 * Walks through the frame around the tiles: dashboard, menu, removal of tiles, going back and
 * leaving, and the size of the window. The tests drive the real screens by taps and keys, then
 * compare what is visible with what TileManager holds and with the number of exit requests.
 * Removal has two stages that many tests rely on: in delete mode a tile disappears at once, but it
 * counts as deleted only after the apply button, and cancelling brings it back. Tiles may arrive
 * some time after the start, hence the waits before they are used.
 */
#include "common/utils/Utils.h"
#include "ipcam/views/CamView.h"
#include "journeys/Journey.h"

#include "platform/SystemBrowser.h"
#include "support/Programs.h"
#include "tile/TileManager.h"
#include "tile/persistence/ApplicationPersistenceManager.h"
#include "tile/views/HomeView.h"
#include "tile/views/StartView.h"

#include <QTest>

using tile::HomeView;
using tile::TileManager;

namespace {

class ShellJourney : public test::Journey
{
public:
    // A start may lead straight into a tile's own screen; a single Back then has to reach the
    // dashboard.
    void startAtTheDashboard()
    {
        start();
        if (!active<HomeView>())
            back();
        ASSERT_TRUE(active<HomeView>());
    }

    // Holding opens the delete mode but does not mark the held tile. Holding plcLib and then
    // tapping ipcam removes ipcam alone, which is why removeTile taps the tile it has just held.
    void holdTile(const char *name)
    {
        press(name);
        clock.advance(tile::FXGIconButton::LONG_PRESS);
        release();
    }

    /// From the dashboard, once the tile has come.
    void removeTile(const char *name)
    {
        ASSERT_SOON(shows(name));
        holdTile(name);
        tap(name);
        tap("buttonApply");
        ASSERT_FALSE(shows(name));
    }

    // The caller says how to recognise the stored removal, so the same course serves both storage
    // engines. The removal must be stored before the stop, or the restart might read the older
    // state.
    void removeRestartAndRescan(const std::function<bool()> &removalIsStored)
    {
        startAtTheDashboard();
        removeTile("plcLib");
        ASSERT_SOON(removalIsStored());

        stop();
        startAtTheDashboard();
        EXPECT_TRUE(shows("domvari"));
        // A tile that has merely not come yet is hidden too. The count of one tells the remembered
        // removal apart from that.
        EXPECT_EQ(TileManager::getInstance()->deletedTiles().size(), 1);
        EXPECT_FALSE(shows("plcLib"));

        tap("btn_rescan");
        ASSERT_SOON(shows("plcLib"));
    }
};

TEST_F(ShellJourney, TourOfTheDashboard)
{
    startAtTheDashboard();
    ASSERT_SOON(shows("plcLib"));
    tourStop("dashboard");

    holdTile("domvari");
    // A mouse clicks where a finger taps.
    EXPECT_TRUE(shows(text(common::Utils::isDesktop() ? "views.home.HomeView.deleteMode.title.desktop"
                                                      : "views.home.HomeView.deleteMode.title")));
    tourStop("dashboard-removing");
    tap("buttonCancel");

    tap("btn_add");
    tourStop("add-device");
    tap("buttonClose");

    tap("menuButton");
    tourStop("menu");
    tap("licensing");
    EXPECT_TRUE(shows(text("views.home.LicensingView.webEngine.licence")));
    tourStop("licensing");
    back();
    tap("pushNotification");
    back();

    // The error is raised directly, because no step of this tour causes one.
    TileManager::getInstance()->handleError("tour", text("error.zcloud.gateway.unreachable"));
    tourStop("error");
}

TEST_F(ShellJourney, TourOfAnEmptyDashboard)
{
    // Each tile gets its own round through the delete mode, as removeTile applies after a single
    // tile.
    startAtTheDashboard();
    for (const char *tile : {"plcLib", "ipcam", "domvari"})
        removeTile(tile);
    EXPECT_TRUE(shows("lbl_empty"));
    tourStop("dashboard-empty");
}

TEST_F(ShellJourney, TourOfAddingAfterATileWasRemoved)
{
    startAtTheDashboard();
    removeTile("ipcam");
    tap("btn_add");
    // The hint names both the removed tile and the button that brings it back, and it must vanish
    // once the rescan has done so.
    EXPECT_TRUE(showsText(text("views.home.AddView.removed", {text("views.home.HomeView.btn_cam.label"),
                                                              text("views.home.HomeView.btn_rescan.label")})));
    tourStop("add-device-removed");
    tap("buttonClose");
    tap("btn_rescan");
    ASSERT_SOON(shows("ipcam"));
    tap("btn_add");
    EXPECT_FALSE(shows("removedFamily"));
}

TEST_F(ShellJourney, TourOfAWebsiteThatNoBrowserOpens)
{
    log.allow("No browser could be started");
    // The fake is put in place before the system opener is chosen. Its recorded arguments show
    // that the address was handed over, so the message on the screen is about the opener failing
    // and not about a missing call.
    const test::FakeProgram opener(homeFolder(), "xdg-open", 3);
    platform::SystemBrowser::useSystemOpener();
    startAtTheDashboard();
    tap("menuButton");
    tap("website");
    ASSERT_SOON(showsText(text("views.home.browserFailed")));
    EXPECT_EQ(opener.arguments(), QStringList{text("popups.home.about.website.url")});
    tourStop("menu-no-browser");
}

TEST_F(ShellJourney, TourOfTheStartScreen)
{
    set("cloud.access", "");
    // With the cloud off, the devices silent and the camera tile disabled, nothing is found that
    // would lead on from the start screen.
    useBuildSettings("<tiles><cam><disabled>true</disabled></cam></tiles>");
    for (sim::Device *device : home.devices())
        device->setFault(sim::Fault::Silent);
    set("cloud.store", "");
    // Only launch is used, since it stays on the start screen that this tour wants to see.
    launch();
    ASSERT_TRUE(active<tile::StartView>());
    tourStop("start");
}

TEST_F(ShellJourney, ARemovedTileStaysAwayUntilARescanWithTheFileEngine)
{
    set("cloud.store", "");
    // Looks into the file itself, so the removal has to be on disk and not just in memory.
    removeRestartAndRescan(
        [this] { return test::readFile(storageFolder().filePath("AppMeta.dat")).contains("Deleted"); });
}

TEST_F(ShellJourney, ARemovedTileStaysAwayUntilARescanWithTheFormApi)
{
    // Here the removal has to be in the form API, and the local file must not exist beside it.
    removeRestartAndRescan([this] { return home.formApi.values.value("AppMeta.dat").contains("Deleted"); });
    EXPECT_FALSE(storageFolder().exists("AppMeta.dat"));
}

TEST_F(ShellJourney, TourOfTheDashboardOnEveryDeviceBothWaysRound)
{
    // Every profile gets a storage folder of its own, so that no state passes from one device to
    // the next.
    for (const char *profile : {"desktop", "android-phone", "android-tablet", "ios-phone", "ios-tablet"}) {
        set("storage.dir", homeFolder().filePath(profile));
        useDevice(profile);
        startAtTheDashboard();
        ASSERT_SOON(shows("plcLib"));
        // The rotation follows each of the two checks, so the device is back in its first position
        // for the tour stop.
        for (int turn = 0; turn < 2; ++turn, rotate()) {
            EXPECT_TRUE(isInView("plcLib") && isInView("domvari")) << profile;
            // One tile is shrunk by a pixel on each side before the comparison, so tiles that
            // touch or share a rounded edge do not count as overlapping.
            EXPECT_FALSE(placeOf("plcLib").adjusted(1, 1, -1, -1).intersects(placeOf("domvari"))) << profile;
        }
        tourStop("dashboard");
    }
}

TEST_F(ShellJourney, BackWaitsForATransitionAndLeavesFromTheDashboardOfAPhone)
{
    useDevice("android-phone");
    startAtTheDashboard();
    // Freezes the transition into the menu, so that Back falls in the middle of it. That Back must
    // not close the menu; the next one, after the animations are released, does.
    holdAnimations();
    tap("menuButton");
    back();
    holdAnimations(false);
    EXPECT_TRUE(shows("menuItemContainer"));

    back();
    EXPECT_TRUE(active<HomeView>());
    EXPECT_EQ(exitRequests, 0);
    back();
    EXPECT_EQ(exitRequests, 1);
}

TEST_F(ShellJourney, EscapeGoesBackAndCtrlQQuits)
{
    startAtTheDashboard();
    tap("menuButton");
    key(Qt::Key_Escape);
    EXPECT_TRUE(active<HomeView>());
    EXPECT_EQ(exitRequests, 0);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exitRequests, 1);
}

TEST_F(ShellJourney, AtTheBottomOfTheStackEscapeDoesNothingAndBackLeavesOnlyAPhoneOrATablet)
{
    // With two families switched off the camera view opens by itself and is the bottom of the
    // stack, with no dashboard beneath it.
    useBuildSettings("<tiles><qoru><disabled>true</disabled></qoru><dv><disabled>true</disabled></dv></tiles>");
    // Each way of going back; only the systems that have a Back key leave the application by it.
    const std::function<void()> backs[] = {[this] { key(Qt::Key_Left, Qt::AltModifier); },
                                           [this] { key(Qt::Key_Back); },
                                           [this] { QTest::mouseClick(window(), Qt::BackButton); }};
    for (const char *profile : {"desktop", "android-phone"}) {
        SCOPED_TRACE(profile);
        set("storage.dir", homeFolder().filePath(profile));
        useDevice(profile);
        start();
        ASSERT_TRUE(active<ipcam::CamView>());
        auto *stored = tile::ApplicationPersistenceManager::getInstance();
        // The stored view name bears witness: a screen that hears Back leaves it empty, as the
        // phone shows below. An unchanged name therefore proves that the key never reached the
        // screen.
        const std::optional<QString> shown = stored->viewName();
        ASSERT_TRUE(shown.has_value() && !shown->isEmpty());

        key(Qt::Key_Escape);
        EXPECT_TRUE(active<ipcam::CamView>());
        EXPECT_EQ(stored->viewName(), shown) << "the screen heard no Back";
        EXPECT_EQ(exitRequests, 0);

        if (QString(profile) == "desktop") {
            for (const auto &goBack : backs)
                goBack();
            EXPECT_TRUE(active<ipcam::CamView>());
            EXPECT_EQ(stored->viewName(), shown);
            // The count runs on into the phone's round, so it has to be zero here for the single
            // exit request there.
            EXPECT_EQ(exitRequests, 0);
        } else {
            // One way is enough, because it already asks to leave the application.
            backs[0]();
            EXPECT_EQ(stored->viewName(), QString());
            EXPECT_EQ(exitRequests, 1);
        }
    }
}

TEST_F(ShellJourney, TheKeyboardRemovesTilesAndTheFocusStaysWithTheNeighbours)
{
    // The apply button disappears together with its bar, so the focus has to move to some other
    // button that is visible, whichever it is.
    const auto focusIsOnAButton = [this] {
        const QQuickItem *focused = window()->activeFocusItem();
        return focused && focused->isVisible() && focused->inherits("QQuickAbstractButton");
    };
    startAtTheDashboard();
    ASSERT_SOON(shows("plcLib"));
    tabTo("ipcam");
    // The first Delete only opens the delete mode; the second removes the focused tile.
    key(Qt::Key_Delete);
    ASSERT_TRUE(TileManager::getInstance()->isInDeleteState());
    key(Qt::Key_Delete);
    EXPECT_FALSE(shows("ipcam"));
    EXPECT_TRUE(hasFocus("domvari")) << "the one that follows";
    // The focus is on domvari by now, so this removes the last tile in the row and the focus has
    // to turn back to plcLib.
    key(Qt::Key_Delete);
    EXPECT_TRUE(hasFocus("plcLib")) << "the one before, where none follows";

    tabTo("buttonApply");
    key(Qt::Key_Space);
    EXPECT_FALSE(TileManager::getInstance()->isInDeleteState());
    EXPECT_TRUE(focusIsOnAButton()) << "the bar that had it is gone";
    EXPECT_EQ(TileManager::getInstance()->deletedTiles().size(), 2);
}

TEST_F(ShellJourney, EnterRemovesNoTileAndTheRemoveButtonDoes)
{
    // Counts applied removals only. The tapped tile is already hidden while this still gives 0.
    const auto removed = [] { return TileManager::getInstance()->deletedTiles().size(); };
    startAtTheDashboard();
    ASSERT_SOON(shows("ipcam"));
    holdTile("plcLib");
    tap("ipcam");
    ASSERT_FALSE(shows("ipcam"));
    EXPECT_EQ(textOf("buttonApply"), text("components.ButtonApply.remove"));
    EXPECT_EQ(item("buttonApply")->property("styleName"), "Remove");

    // Both keys are tried twice, first wherever the focus happens to be and then on the remove
    // button itself, where a stray confirmation would do harm.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        key(enter);
        tabTo("buttonApply");
        key(enter);
        EXPECT_TRUE(TileManager::getInstance()->isInDeleteState()) << enter;
        EXPECT_EQ(removed(), 0) << enter;
    }
    // The loop left the focus on the remove button, which Space presses.
    key(Qt::Key_Space);
    EXPECT_FALSE(TileManager::getInstance()->isInDeleteState());
    EXPECT_EQ(removed(), 1);

    holdTile("plcLib");
    tap("domvari");
    tap("buttonApply");
    // The second round adds to the first instead of replacing it: ipcam, then domvari.
    EXPECT_EQ(removed(), 2);
}

TEST_F(ShellJourney, TheWindowKeepsItsMinimumWhereNoWindowManagerHoldsIt)
{
    startAtTheDashboard();
    window()->resize(200, 150);
    // The window corrects itself only after the resize has taken effect, so the size is awaited.
    // Both 200 and 150 lie below the minimum of 320.
    ASSERT_SOON(window()->size() == QSize(320, 320));
    settle();
    EXPECT_TRUE(isInView("plcLib") && isInView("btn_add"));
}

TEST_F(ShellJourney, TourOfTheWindowAtItsSmallestAndOnALargeScreen)
{
    useDevice("desktop");
    startAtTheDashboard();
    ASSERT_SOON(shows("plcLib"));
    resize({1920, 1080});
    const QRectF fullHd = placeOf("plcLib");
    resize({3840, 2160});
    // Width and height of the window both double, from 1920 by 1080 to 3840 by 2160, so the tile
    // has to double in both directions too.
    EXPECT_EQ(placeOf("plcLib").size(), 2 * fullHd.size()) << "the content grows with the window";
    tourStop("dashboard-large");
    tap("menuButton");
    EXPECT_TRUE(isInView("licensing"));
    tourStop("menu-large");
    tap("licensing");
    tourStop("licensing-large");
    // Two steps back, out of the licences and out of the menu, so that the smallest size is judged
    // on the dashboard.
    back();
    back();

    resize(window()->minimumSize());
    EXPECT_TRUE(isInView("plcLib") && isInView("domvari") && isInView("btn_add"));
    tourStop("dashboard-smallest");
    tap("menuButton");
    tourStop("menu-smallest");
}

TEST_F(ShellJourney, OnlyTheWordTrueSwitchesATileOff)
{
    // The capital letter in the last entry is the point: that family stays enabled, and it is the
    // one that is counted below.
    useBuildSettings("<tiles><qoru><disabled>true</disabled></qoru><cam><disabled>true</disabled></cam>"
                     "<dv><disabled>True</disabled></dv></tiles>");
    start();
    EXPECT_EQ(TileManager::getInstance()->enabledTiles(), 1);
    EXPECT_EQ(navigator().length(), 2);
}

TEST_F(ShellJourney, EscapeNeverLeavesTheApplicationAndEndsTheDeleteModeAsCancelDoes)
{
    startAtTheDashboard();
    ASSERT_SOON(shows("ipcam"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(active<HomeView>());
    EXPECT_EQ(exitRequests, 0) << "at the root";

    tabTo("ipcam");
    key(Qt::Key_Delete);
    key(Qt::Key_Delete);
    ASSERT_TRUE(TileManager::getInstance()->isInDeleteState() && !shows("ipcam"));
    key(Qt::Key_Escape);
    EXPECT_EQ(exitRequests, 0) << "in delete mode";
    EXPECT_FALSE(TileManager::getInstance()->isInDeleteState());
    // Escape discards the pending removal: the tile is visible again and nothing was recorded as
    // deleted.
    EXPECT_TRUE(shows("ipcam") && TileManager::getInstance()->deletedTiles().isEmpty());

    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(exitRequests, 0) << "nor does Back on a desktop";
    EXPECT_TRUE(active<HomeView>());

    // There Back is Escape, and ends the delete mode as well.
    tabTo("ipcam");
    key(Qt::Key_Delete);
    ASSERT_TRUE(TileManager::getInstance()->isInDeleteState());
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(TileManager::getInstance()->isInDeleteState());
    EXPECT_EQ(exitRequests, 0);
}

} // namespace
