/*
 * Opens the home menu in a window and follows its entries: to screens, to the browser, to a
 * callback and to the last push event. openMenu() shows the home screen and taps its menu button,
 * so each test starts with the list open.
 */
#include "support/window/ScreenTest.h"
#include "tile/TestTile.h"
#include "tile/menu/HomeMenuListButton.h"
#include "tile/menu/MenuListView.h"
#include "tile/views/HomeView.h"

#include <QSignalSpy>

using testing::ElementsAre;
using tile::HomeMenuListButton;

namespace {

struct MenuTest : test::ScreenTest
{
    void openMenu(const HomeMenuListButton::Destinations &destinations)
    {
        menu = std::make_unique<HomeMenuListButton>(destinations);
        show<tile::HomeView>(menu.get());
        tap("menuButton");
    }

    // Outlives the screen that uses it, because TearDown() closes the window before the fixture's
    // members end.
    std::unique_ptr<HomeMenuListButton> menu;
};

TEST_F(MenuTest, EachEntryLeadsWhereItSays)
{
    int logouts = 0;
    openMenu(
        {ui::viewOf<test::TitledView>("new password"), ui::viewOf<test::TitledView>("policy"), [&] { ++logouts; }});
    EXPECT_THAT(texts(item("menuItemContainer")),
                ElementsAre("Visit our website", "Change password", "Licensing information", "Notifications",
                            "Privacy policy", "Sign out"));

    for (const auto &[entry, content] : {std::pair("changePassword", "new password"), std::pair("licensing", "OpenSSL"),
                                         std::pair("privacyPolicy", "policy")}) {
        tap(entry);
        EXPECT_TRUE(shows(content));
        // Returns to the open menu, where the next entry is tapped.
        back();
    }
    tap("website");
    tap("logout");
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(logouts, 1);

    tap("version");
    // The tap also opens something that has to be closed before the home screen is active again.
    EXPECT_TRUE(common::Utils::debugMode());
    tap("Close");
    EXPECT_TRUE(active<tile::HomeView>());
}

TEST_F(MenuTest, OnIosTheNotificationEntryLivesOnlyWhileOneIsHeld)
{
    useDevice("ios-phone");
    openMenu({});
    EXPECT_FALSE(shows("logout"));
    // isEnabled() throws for an item that is not shown, so this also proves that the entry is
    // there.
    EXPECT_FALSE(isEnabled("pushNotification"));
    QStringList asked;
    QObject::connect(tile::TileManager::getInstance(), &tile::TileManager::pushNotificationItemEvent,
                     [&](const tile::PushNotificationItemEvent &event) { asked.append(event.gw_id); });

    // Set while the menu is open: the icon must appear without opening it again.
    HomeMenuListButton::setLastPushEvent({{.payload = QJsonObject{{"gw_id", "42"}}}});
    EXPECT_TRUE(shows("noticeIcon"));
    tap("pushNotification");

    EXPECT_THAT(asked, ElementsAre("42"));
    EXPECT_TRUE(active<tile::MenuListView>());
    // The tap has used up the event, so the entry is disabled again.
    EXPECT_FALSE(isEnabled("pushNotification") || shows("noticeIcon"));
}

} // namespace
