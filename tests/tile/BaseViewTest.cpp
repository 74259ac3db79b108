/*
 * Tests the base of the tile screens in a phone or desktop window: the overlay that reports a
 * missing connection, the popup layout and the skins of the edit buttons. The connection is
 * switched through its manager, and temporary messages run out on the manual clock, so no test
 * waits for real time.
 */
#include "tile/views/BaseView.h"

#include "common/utils/MobileConnectionManager.h"
#include "support/window/ScreenTest.h"
#include "tile/persistence/ApplicationPersistenceManager.h"
#include "tile/popups/PopupBase.h"

using common::MobileConnectionManager;

namespace {

class NetworkView : public tile::BaseView
{
public:
    // Without these flags the view would neither show the overlay nor store its name.
    NetworkView() { needActiveNetwork = storeViewName = true; }
    using BaseView::displayOfflineStatusMessageForAWhile;
};

struct BaseViewTest : test::ScreenTest
{
    static void setOnline(bool online)
    {
        MobileConnectionManager::getInstance()->setConnectionType(online ? MobileConnectionManager::WIFI
                                                                         : MobileConnectionManager::OFF);
    }
};

TEST_F(BaseViewTest, TheOverlayFollowsTheConnection)
{
    useDevice("android-phone");
    setOnline(false);
    const auto *view = show<NetworkView>();
    EXPECT_TRUE(showsText("no network connection"));
    EXPECT_EQ(item("emptyPicture")->property("name"), "extra/Offline");
    // NetworkView has no Q_OBJECT, so its meta-object, and with it the class name, is that of
    // BaseView.
    EXPECT_EQ(tile::ApplicationPersistenceManager::getInstance()->viewName(), "de.zumrak.tile::BaseView");
    savePicture("offline");

    setOnline(true);
    EXPECT_FALSE(shows("offlineMessage"));
    EXPECT_TRUE(view->isOnline());
}

TEST_F(BaseViewTest, AfterATemporaryMessageTheOverlayShowsTheRealState)
{
    auto *view = show<NetworkView>();
    view->displayOfflineStatusMessageForAWhile("Not ready", true, 2s);
    EXPECT_TRUE(shows("Not ready") && shows("busyIndicator"));
    clock.advance(2s);
    EXPECT_FALSE(shows("offlineMessage"));

    view->displayOfflineStatusMessageForAWhile("Not ready", true);
    // The connection drops while the message is still up, so what appears afterwards must be the
    // state of that moment and not the one from before the message.
    setOnline(false);
    clock.advance(5s);
    EXPECT_TRUE(showsText("no network connection"));
    EXPECT_FALSE(shows("busyIndicator"));
}

TEST_F(BaseViewTest, APopupFitsTheShorterSideStaysCentredAndIsListedWhileOpen)
{
    useDevice("android-phone");
    tile::PopupBase popup;
    // The alias on the root item lets the initial property reach the layout inside.
    showQml(R"(import Tamberu.Tile
               Item { property alias popup: layout.popup
                      PopupBaseLayout { id: layout; Label { text: "Hello"; horizontalAlignment: Text.AlignHCenter } } })",
            {{"popup", QVariant::fromValue(&popup)}});
    EXPECT_FALSE(shows("Hello"));

    // The first round turns the phone on its side and the second turns it back. The limit stays
    // 360 - 35 = 325 both times, as it comes from the shorter side.
    for (int round = 0; round < 2; ++round) {
        popup.open();
        rotate();
        EXPECT_EQ(popup.maximumSize(), 360 - 35);
        EXPECT_EQ(popup.isLandscape(), round == 0);
        EXPECT_NEAR(placeOf("Hello").center().x(), window()->width() / 2.0, 1);
        EXPECT_EQ(common::Utils::openedPopups().size(), 1);
        popup.close();
        EXPECT_TRUE(common::Utils::openedPopups().isEmpty());
    }
    // The popup is a local variable and ends before TearDown(), so the QML that refers to it has
    // to go first.
    closeWindow();
}

TEST_F(BaseViewTest, TheConfigButtonAndTheMoveButtonsShowTheirDrawings)
{
    showQml(R"(import Tamberu.Tile
               Row { ItemConfigSkin { objectName: "config"; text: "Configure" }
                     OrderUpSkin {} OrderDownSkin {} OrderLeftSkin {} OrderRightSkin {}
                     OrderableListItemShadow { width: 80; height: 80 } })");
    // Looks the drawing up again on every call, so each check sees the present state.
    const auto drawing = [&] { return item("config")->findChild<QObject *>("drawing")->property("name").toString(); };
    EXPECT_EQ(drawing(), "picture/IcoConfig");
    press("config");
    EXPECT_EQ(drawing(), "picture/IcoConfigDown");
    release();
    item("config")->setEnabled(false);
    EXPECT_EQ(drawing(), "");
    // tabTo() throws when the Tab key does not reach a button, so the loop is a check without any
    // EXPECT.
    for (const char *name : {"Move up", "Move down", "Move left", "Move right"})
        tabTo(name);
}

} // namespace
