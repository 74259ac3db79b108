/*
 * Drives the view stack in a shown scene, with test tiles that are searching or active from the
 * start. start() adds the tiles, builds the menu and then the stack on it, and shows both in a
 * stage; after that a test taps, presses keys or moves the test clock. Tile states and errors go
 * through the shared TileManager, and the stack answers by pushing views. The results are read
 * from what is on the screen and from the length of the stack.
 */
#include "app/MainStack.h"

#include "support/window/ScreenTest.h"
#include "tile/TestTile.h"
#include "tile/menu/HomeMenuListButton.h"
#include "tile/views/ErrorMessageView.h"
#include "tile/views/HomeView.h"
#include "tile/views/StartView.h"

using test::TestTile;
using tile::HomeView;
using tile::TileManager;
using enum TestTile::Kind;

namespace {

struct MainStackTest : test::ScreenTest
{
    void start(const QList<TestTile::Kind> &kinds)
    {
        // The tiles are called A, B and C in the order of the kinds, so {Searching,
        // ActiveByItself} makes B the active one.
        test::addTiles(kinds);
        menu = std::make_unique<tile::HomeMenuListButton>(tile::HomeMenuListButton::Destinations());
        stack = std::make_unique<app::MainStack>(menu.get());
        showQml("ViewStage { focus: true }", {{"navigator", QVariant::fromValue<ui::ViewNavigator *>(stack.get())}});
        clock.advance(200ms);
        settle();
    }

    template <class V>
    bool isShown()
    {
        // Pending work has to finish first, because the question is about the view that is active
        // at this moment.
        settle();
        return stack->activeViewAs<V>();
    }

    // The finger stays down for the whole LONG_PRESS time before it is lifted, which starts the
    // delete mode instead of opening the tile.
    void holdTile(const QString &name)
    {
        press(name);
        clock.advance(tile::FXGIconButton::LONG_PRESS);
        release();
    }

    static TileManager *manager() { return TileManager::getInstance(); }

    // The stack gets a plain pointer to the menu, so the menu is declared first and thereby
    // destroyed last.
    std::unique_ptr<tile::HomeMenuListButton> menu;
    std::unique_ptr<app::MainStack> stack;
};

TEST_F(MainStackTest, TheOnlyTileOpensWithoutADashboard)
{
    start({Searching});
    EXPECT_TRUE(shows("A list"));
    EXPECT_EQ(stack->length(), 2);
}

TEST_F(MainStackTest, WithoutTilesTheStartScreenSaysSo)
{
    start({});
    EXPECT_TRUE(showsText("switched off"));
    EXPECT_TRUE(isStill());
}

TEST_F(MainStackTest, TheOnlyActiveTileOpensOverTheDashboardOnceTheOthersHadTheirChance)
{
    start({Searching, ActiveByItself});
    // start() has already spent 200 ms, so the start screen stays until 2700 ms after the stage
    // was shown.
    clock.advance(2499ms);
    EXPECT_TRUE(isShown<tile::StartView>());
    clock.advance(1ms);
    EXPECT_TRUE(shows("B list"));

    // The list must not open a second time later on. The three views are the list, the dashboard
    // that popView() uncovers, and one below it.
    clock.advance(1min);
    EXPECT_EQ(stack->length(), 3);
    stack->popView();
    EXPECT_TRUE(isShown<HomeView>());
}

TEST_F(MainStackTest, ATileFoundInTimeMeansTheDashboardAndAnInterruptedRoutingPushesNothing)
{
    start({Searching, ActiveByItself});
    clock.advance(1s);
    // The error comes after 1.2 s, while the routing still waits, and closing it must not let the
    // routing push a view on top of the dashboard later.
    manager()->handleError("test", "Oops");
    tap("Close");
    // getSingleTile() gives the first tile even when there are several, here the searching A. With
    // it two tiles are active, so neither opens by itself.
    manager()->getSingleTile()->setStatus(tile::TileObject::Status::Active);
    clock.advance(1min);
    EXPECT_TRUE(isShown<HomeView>());
    EXPECT_EQ(stack->length(), 2);
}

TEST_F(MainStackTest, TilesOpenOnceAndTheAddFlowLiesOverTheTilesList)
{
    start({ActiveByItself, ActiveByItself});
    manager()->getSingleTile()->execute();
    // The second call must find the list of A already open; another push would make the length 4.
    manager()->getSingleTile()->execute();
    EXPECT_TRUE(shows("A list"));
    EXPECT_EQ(stack->length(), 3);
    manager()->goToHomeView();

    tap("btn_add");
    // One tap puts two views on the stack, the list of B and its add form above it, so going back
    // passes through the list.
    tap("B");
    EXPECT_TRUE(shows("B add"));
    stack->popView();
    EXPECT_TRUE(shows("B list"));
    stack->popView();
    EXPECT_TRUE(isShown<HomeView>());
}

TEST_F(MainStackTest, DeleteModeRemovesOnApplyAndRestoresOnCancel)
{
    useDevice("android-phone");
    start({ActiveByItself, ActiveByItself, ActiveByItself});
    // Taken before anything is deleted: B must leave a gap in delete mode instead of letting C
    // move up, and a new search must bring C back to the same place.
    const QRectF placeOfC = placeOf("C");

    holdTile("A");
    EXPECT_EQ(findAll("ico_delete").size(), 3);
    tap("B");
    EXPECT_FALSE(shows("B"));
    EXPECT_EQ(placeOf("C"), placeOfC);
    savePicture("delete-mode");
    tap("Cancel");
    EXPECT_TRUE(shows("B") && !shows("ico_delete"));

    holdTile("B");
    // Even with each tile marked, the dashboard does not count as empty until Remove applies the
    // deletion.
    for (const char *name : {"A", "B", "C"})
        tap(name);
    EXPECT_FALSE(shows("lbl_empty"));
    tap("Remove");
    EXPECT_TRUE(shows("lbl_empty"));
    savePicture("dashboard-empty");

    tap("btn_rescan");
    EXPECT_EQ(placeOf("C"), placeOfC);
    EXPECT_TRUE(isStill());
}

TEST_F(MainStackTest, ATapLastsWhileATileComesOnTheDashboard)
{
    // The finger or the mouse is down on B when an adapter answers, and A joins the dashboard before B.
    for (const char *profile : {"desktop", "android-phone"}) {
        // start() replaces the menu before the stack, so the stack of the last round has to go
        // first or it would outlive the menu it points to.
        stack.reset();
        set("storage.dir", homeFolder().filePath(profile)); // where A is not stored as active yet
        useDevice(profile);
        start({Searching, ActiveByItself, ActiveByItself});
        ASSERT_TRUE(isShown<HomeView>());
        press("B");
        manager()->getSingleTile()->setStatus(tile::TileObject::Status::Active);
        EXPECT_LT(placeOf("A").x(), placeOf("B").x()) << profile;
        release();
        EXPECT_TRUE(shows("B list")) << profile;
    }
}

TEST_F(MainStackTest, TheKeyboardRemovesATile)
{
    start({ActiveByItself, ActiveByItself});
    tabTo("ipcam");
    // The focused tile is the one shown as B. Two presses in a row still leave one deleted tile,
    // and A stays.
    key(Qt::Key_Delete);
    key(Qt::Key_Delete);
    tabTo("buttonApply");
    key(Qt::Key_Space);
    EXPECT_EQ(manager()->deletedTiles().size(), 1);
    EXPECT_TRUE(shows("A") && !shows("B"));
}

TEST_F(MainStackTest, ABurstOfErrorsGivesOneScreenWithTheLastMessage)
{
    start({ActiveByItself, ActiveByItself});
    // An error without a message opens no screen.
    manager()->handleError("test", "");
    EXPECT_TRUE(isShown<HomeView>());

    manager()->handleError("test", "first");
    // Nothing settles between the two calls, so the second message replaces the first before it is
    // looked at. Later ones change the open screen, which is why a single Close leads back to the
    // dashboard.
    manager()->handleError("test", "second");
    EXPECT_EQ(textOf("errorText"), "second");
    manager()->handleError("test", "<b>third</b>");
    EXPECT_EQ(textOf("errorText"), "<b>third</b>");
    tap("Close");
    EXPECT_TRUE(isShown<HomeView>());

    // One that is popped before it was made must not keep later ones away.
    manager()->handleError("test", "never seen");
    stack->popView();
    settle();
    manager()->handleError("test", "fourth");
    EXPECT_EQ(textOf("errorText"), "fourth");
}

} // namespace
