/*
 * Walks through the powerline screens against a simulated network of adapters, checking both what
 * the window shows and what the adapters themselves have stored. openCarousel() is the usual way
 * in; waitForPages() then holds a test back until the list matches the network and the rates are
 * in, which is needed after whatever changes or refreshes the list. The test moves the clock
 * itself, so slides, restarts and timeouts need an explicit advance. Faults set on an adapter's
 * host make it silent or slow. The last tests follow the keyboard focus through page turns,
 * refreshes and screens that close.
 */
#include "journeys/Journey.h"

#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "plclib/PLCManager.h"
#include "plclib/views/DataRateView.h"
#include "plclib/views/GuestAccountView.h"
#include "plclib/views/PLCSettings.h"
#include "plclib/views/PLCView.h"
#include "tile/TileManager.h"
#include "tile/views/ErrorMessageView.h"

using namespace plclib;

namespace {

class PowerlineJourney : public test::Journey
{
public:
    static AdapterList *devices() { return PLCManager::getInstance()->devices(); }
    static QString tileLabel() { return text("views.home.HomeView.btn_plc.label"); }

    /// The test's clock outruns the network, so the living room is kept quiet until the hallway has been found.
    void openCarousel()
    {
        network.livingRoomHost.setFault(sim::Fault::Silent);
        start();
        ASSERT_SOON(PLCManager::getInstance()->zHCIAdapterFound());
        network.livingRoomHost.setFault(sim::Fault::None);
        // The application may have moved on to the carousel by itself, and then there is no tile
        // to tap.
        if (!active<PLCView>())
            tap(tileLabel());
        // The living room was silent during the first search, so it has to be asked again.
        tap("btn_refresh");
        waitForPages();
        clock.advance(sim::AdapterHost::MAINS_DELAY);
        // Whether it can have guests is known once the living room has answered for itself, not
        // just been listed.
        ASSERT_SOON(devices()->find(network.livingRoom.mac)->isGuestAccountCapable());
    }

    void waitForPages()
    {
        // The hallway and its peers. The number is taken from the simulated network, so it follows
        // adapters that are removed or added.
        const qsizetype size = network.peersOf(network.hallway).size() + 1;
        // The order matters: the view is checked for null before its rate is read. A rate above 0
        // shows that the rates have arrived too.
        ASSERT_SOON(active<PLCView>() && devices()->rowCount() == size && active<PLCView>()->localRate() > 0);
    }

    void turnTo(const QString &name)
    {
        waitForPages();
        // Right to the end first, then left, so the start does not matter. From the third of four
        // pages to the first it goes to the fourth and then back three.
        for (const char *arrow : {"rightButton", "leftButton"}) {
            while (textOf("adapterName") != name && shows(arrow)) {
                tap(arrow);
                // The slide has to finish before the name is read again, or the loop would judge
                // the old page.
                clock.advance(ui::Carousel::SLIDE_DURATION);
            }
        }
        // Both arrows are used up by now, so a name that is nowhere fails here and does not loop
        // for ever.
        ASSERT_EQ(textOf("adapterName"), name);
    }

    /// By a key, as a keyboard user turns the pages.
    void turn(Qt::Key key)
    {
        // The parameter hides the method of the same name, hence this->.
        this->key(key);
        clock.advance(ui::Carousel::SLIDE_DURATION);
    }

    void openSettingsOf(const QString &name)
    {
        turnTo(name);
        tap("picture");
        ASSERT_TRUE(active<PLCSettings>());
    }

    sim::Powerline &network = home.powerline;
};

TEST_F(PowerlineJourney, TheBarKeepsItsLabelsOnAPhoneOnItsSideInBothLanguages)
{
    for (const char *language : {"en_US", "de_DE"}) {
        SCOPED_TRACE(language);
        // The language is set before the application starts in openCarousel(). In the second round
        // useDevice() ends the application of the first.
        QLocale::setDefault(QLocale(language));
        useDevice("android-phone");
        openCarousel();
        resize({700, 360});
        for (const char *button : {"btn_start", "btn_refresh", "btn_add", "btn_security", "btn_config"})
            EXPECT_FALSE(item(button)->property("hideLabel").toBool()) << button;
    }
}

TEST_F(PowerlineJourney, TourOfAPhoneAwayFromItsWifi)
{
    if (common::Utils::isDesktop())
        useDevice("android-phone"); // where the connection always counts as Wi-Fi
    openCarousel();
    auto *monitor = common::MobileConnectionManager::getInstance();
    monitor->setConnectionType(common::ConnectionType::Mobile);
    tap("btn_add");
    EXPECT_TRUE(active<PLCView>());
    EXPECT_TRUE(shows(text("views.PLC.PLCView.message.ActivateWifi")));
    // The message covers the adapters, so there is no shown adapter whose settings could open.
    EXPECT_FALSE(isEnabled("btn_config"));
    tourStop("powerline-no-wifi");
    monitor->setConnectionType(common::ConnectionType::Wifi);
}

TEST_F(PowerlineJourney, TourOfOneAdapter)
{
    openCarousel();
    turnTo("Living room");
    EXPECT_TRUE(shows("412 Mbit/s"));
    tourStop("powerline-carousel");
    tap("btn_config");
    tourStop("powerline-settings");

    tap("dataRateButton");
    // The rate is waited for in the model before the other direction is looked for on the screen.
    ASSERT_SOON(devices()->find(network.hallway.mac)->txRate() == 412);
    EXPECT_TRUE(shows("34 Mbit/s"));
    tourStop("powerline-data-rates");
    tap("buttonClose");

    tap("firmwareButton");
    EXPECT_TRUE(shows("v5.2.1 (2025-09-18)"));
    tourStop("powerline-firmware");
    tap("buttonClose");

    tap("webConfigButton");
    EXPECT_THAT(browser.opened, testing::ElementsAre(network.livingRoomHost.web.url("/")));

    tap("guestButton");
    // The switch is tapped after the adapter's own guest data has come, so the tap changes the
    // state the adapter really has.
    ASSERT_SOON(shows("Maple House guests") && shows("apple-tree-swing"));
    tap("guestSwitch");
    tourStop("powerline-guest");
    tap("buttonApply");
    ASSERT_SOON(shows("infoText"));
    EXPECT_TRUE(network.livingRoom.guest->active);
    // While the adapter restarts nothing more can be applied, but the screen can be left.
    EXPECT_FALSE(isEnabled("buttonApply"));
    EXPECT_TRUE(isEnabled("buttonCancel"));
    tourStop("powerline-guest-restarting");
    // Once the wait is over the settings are shown again, where the new name is typed.
    clock.advance(GuestAccountView::RESTART_WAIT);

    type("tin_rename", "Lounge");
    tap("buttonApply");
    waitForPages();
    EXPECT_EQ(network.livingRoom.name, "Lounge");
    EXPECT_EQ(textOf("adapterName"), "Lounge");
}

TEST_F(PowerlineJourney, TourOfTheCarouselInTheSmallestWindow)
{
    // Named outright, because the tour may run with another profile as its default.
    useDevice("desktop");
    openCarousel();
    turnTo("Living room");
    resize(window()->minimumSize());
    EXPECT_TRUE(isInView("412 Mbit/s") && isInView("adapterName"));
    // At the minimum size the arrows come closest to the signal quality, and must not cover it.
    for (const char *arrow : {"leftButton", "rightButton"})
        EXPECT_FALSE(placeOf(arrow).intersects(placeOf("signalQuality"))) << arrow;
    tourStop("powerline-carousel-smallest");
}

TEST_F(PowerlineJourney, AnArrowSaysWhereItLeadsOnHoverAndUnderTheKeyboard)
{
    openCarousel();
    const QString next = text("components.Carousel.next");
    EXPECT_FALSE(showsText(next));
    hover("rightButton");
    savePicture("tooltip");
    EXPECT_TRUE(showsText(next));
    // The pointer leaves the arrow first, so the hint seen after tabTo() can come from the focus
    // alone.
    hover("adapterName");
    EXPECT_FALSE(showsText(next));
    tabTo("rightButton");
    EXPECT_TRUE(showsText(next));
}

TEST_F(PowerlineJourney, HomeAndEndTurnToTheFirstAndTheLastAdapter)
{
    openCarousel();
    // The carousel opens at the first page. An arrow is hidden where there is nothing further on
    // its side, which is how both ends are recognised here.
    ASSERT_FALSE(shows("leftButton"));
    key(Qt::Key_End);
    clock.advance(ui::Carousel::SLIDE_DURATION);
    EXPECT_TRUE(shows("leftButton") && !shows("rightButton"));
    key(Qt::Key_Home);
    clock.advance(ui::Carousel::SLIDE_DURATION);
    EXPECT_TRUE(shows("rightButton") && !shows("leftButton"));
}

TEST_F(PowerlineJourney, TourOfRemovingAddingAndResetting)
{
    openCarousel();
    openSettingsOf("Workshop");
    tourStop("powerline-settings-other-maker");
    tapIntoQuestionAbout("button_remove", "Remove");
    tourStop("powerline-remove");
    tap("buttonApply");
    // A removed adapter no longer has the password of the hallway, and so is no longer its peer.
    // waitForPages() then expects one page fewer.
    ASSERT_SOON(network.workshop.password != network.hallway.password);
    waitForPages();

    tap("btn_add");
    // Apply accepts this id and sends it; the refusal comes back as an error screen.
    type("tin", "aaaabbbbccccdddd");
    tourStop("powerline-add");
    tap("buttonApply");
    ASSERT_SOON(active<tile::ErrorMessageView>());
    EXPECT_TRUE(shows(text("errors.Local.Device.Commands.AddRemote")));
    tourStop("powerline-add-refused");
    tap("buttonClose");

    waitForPages();
    tap("btn_add");
    type("tin", network.spare.securityId);
    tap("buttonApply");
    // The carousel shows the adapter that has just joined.
    ASSERT_SOON(devices()->find(network.spare.mac) && textOf("adapterName") == "Qoru-1");
    tourStop("powerline-added");

    turnTo("Study");
    tourStop("powerline-carousel-fair-link");
    tap("btn_config");
    tapIntoQuestionAbout("button_reset", "Reset");
    tourStop("powerline-reset");
    tap("buttonApply");
    // A reset leaves Study without a name. The carousel then shows it as Qoru-2, since the spare
    // adapter is Qoru-1 already.
    turnTo("Qoru-2");
    EXPECT_EQ(network.study.name, "");
}

TEST_F(PowerlineJourney, TourOfTheWholeNetwork)
{
    // Set before the carousel opens, so that the first answer carries this date.
    network.hallway.firmwareDate = "2012-08-27";
    openCarousel();
    tap("btn_security");
    tapIntoQuestionAbout("button_reset", "Reset");
    tourStop("powerline-network-reset");
    tap("buttonApply");
    waitForPages();
    // The two names joined are empty only if both are.
    EXPECT_EQ(network.hallway.name + network.study.name, "");

    tap("btn_security");
    // Too short to be accepted: the field stays open and takes the second password.
    type("tin_userPassword", "short");
    tap("buttonApply");
    tourStop("powerline-password");
    type("tin_userPassword", "copper and current");
    tap("buttonApply");
    ASSERT_SOON(!shows("tin_userPassword"));
    // Read from another adapter than the hallway, to show that the password went round the
    // network. Its first word must not turn up in the log.
    EXPECT_EQ(network.workshop.password, "copper and current");
    EXPECT_EQ(log.count("copper"), 0);
}

TEST_F(PowerlineJourney, ATypedNameOutlivesTheScreensOpenedOverIt)
{
    openCarousel();
    openSettingsOf("Living room");
    type("tin_rename", "Lounge");
    tap("dataRateButton");
    ASSERT_TRUE(active<DataRateView>());
    tap("buttonClose");
    ASSERT_TRUE(active<PLCSettings>());
    EXPECT_EQ(textOf("tin_rename"), "Lounge");

    tap("firmwareButton");
    // Back is the other way out of a screen, beside its Close button, and must keep the typed name
    // as well.
    back();
    EXPECT_EQ(textOf("tin_rename"), "Lounge");
    tap("buttonApply");
    waitForPages();
    EXPECT_EQ(network.livingRoom.name, "Lounge");

    openSettingsOf("Lounge");
    // Cancel is different: "Den" is dropped, and the settings opened anew show the name the
    // adapter has.
    type("tin_rename", "Den");
    tap("buttonCancel");
    openSettingsOf("Lounge");
    EXPECT_EQ(textOf("tin_rename"), "Lounge");
}

TEST_F(PowerlineJourney, OnAPhoneATypedNameOutlivesTheInboxThatANotificationOpens)
{
    useDevice("android-phone");
    openCarousel();
    openSettingsOf("Living room");
    type("tin_rename", "Lounge");
    // The inbox opens over the settings, which have to come back with the name typed but not yet
    // applied.
    passThroughTheInbox();
    ASSERT_TRUE(active<PLCSettings>());
    EXPECT_EQ(textOf("tin_rename"), "Lounge");
    tap("buttonApply");
    waitForPages();
    EXPECT_EQ(network.livingRoom.name, "Lounge");
}

TEST_F(PowerlineJourney, OnAPhoneTheGuestSwitchOutlivesTheInboxThatANotificationOpens)
{
    useDevice("android-phone");
    openCarousel();
    openSettingsOf("Living room");
    tap("guestButton");
    ASSERT_SOON(shows("Maple House guests"));
    // The switch starts off, so one tap turns it on. Had the inbox reset it, the adapter would not
    // be active at the end.
    ASSERT_FALSE(network.livingRoom.guest->active);
    tap("guestSwitch");
    passThroughTheInbox();
    ASSERT_TRUE(active<GuestAccountView>());
    tap("buttonApply");
    ASSERT_SOON(shows("infoText"));
    EXPECT_TRUE(network.livingRoom.guest->active);
}

TEST_F(PowerlineJourney, TourOfAnAdapterThatGoesSilentAndReturns)
{
    openCarousel();
    // Both hosts fall silent, since either of them could still answer the search.
    network.hallwayHost.setFault(sim::Fault::Silent);
    network.livingRoomHost.setFault(sim::Fault::Silent);
    tap("btn_refresh");
    clock.advance(10s);
    EXPECT_TRUE(shows(text("views.PLC.PLCView.message.AdapterNotFound")));
    tourStop("powerline-searching");
    // Together with the 10 s before, 30 s have passed, and the search has given up.
    clock.advance(20s);
    EXPECT_TRUE(shows(text("views.PLC.PLCView.message.TimeOut")));
    tourStop("powerline-nothing-found");

    network.hallwayHost.setFault(sim::Fault::None);
    // Nothing is tapped: the application has to find the adapter again by itself.
    ASSERT_TRUE(clock.advanceUntil([] { return PLCManager::getInstance()->zHCIAdapterFound(); }, 15s));
    waitForPages();
    EXPECT_FALSE(shows("offlineMessage"));
}

TEST_F(PowerlineJourney, TourOfAnAdapterThatHasNotAnsweredItself)
{
    // The hallway still lists the living room as a peer, so it has a page and settings although it
    // has not answered itself.
    network.livingRoomHost.setFault(sim::Fault::Silent);
    start();
    ASSERT_SOON(PLCManager::getInstance()->zHCIAdapterFound());
    if (!active<PLCView>())
        tap(tileLabel());
    openSettingsOf("Living room");
    for (const char *row : {"guestButton", "webConfigButton"})
        EXPECT_TRUE(shows(row) && !isEnabled(row)) << row;
    EXPECT_TRUE(shows("silenceNote"));
    // Compared with QVariant(false) and not by toBool(), which would also be false if the property
    // did not exist.
    EXPECT_EQ(item("plc_picture")->property("lit"), QVariant(false)) << "its status light is dark";
    tourStop("powerline-settings-silent");
    // A disabled row must do nothing: the settings stay, and no browser opens.
    tap("guestButton");
    EXPECT_TRUE(active<PLCSettings>());
    EXPECT_TRUE(browser.opened.isEmpty());

    network.livingRoomHost.setFault(sim::Fault::None);
    // The open settings must notice the answer without a refresh by the user.
    ASSERT_TRUE(clock.advanceUntil([this] { return isEnabled("guestButton"); }, 20s));
    EXPECT_TRUE(isEnabled("webConfigButton"));
    EXPECT_FALSE(shows("silenceNote"));
    EXPECT_TRUE(item("plc_picture")->property("lit").toBool());
    tap("guestButton");
    ASSERT_TRUE(active<GuestAccountView>());
    ASSERT_SOON(shows("Maple House guests"));
}

TEST_F(PowerlineJourney, TheTileComesWithTheFirstAdapterAndSearchesOnlyWhileItIsWanted)
{
    // Asked for anew at each use, because a pointer kept across stop() and launch() could be
    // stale.
    const auto tiles = [] { return tile::TileManager::getInstance(); };
    int searches = 0;
    // The connection ends with this object. It is declared after the count, so it goes first and
    // no signal can reach a count that is gone.
    const QObject counter;
    QObject::connect(&network.hallwayHost.discovery, &sim::UdpPort::received, &counter, [&] { ++searches; });

    openCarousel();
    EXPECT_EQ(tiles()->buttons().value(0), tiles()->getSingleTile()->dashboardUI());
    tiles()->getSingleTile()->setStatus(tile::TileObject::Status::Deleted);
    // The deletion has to reach the storage behind the form API before stop(), or the next launch
    // would not know of it.
    ASSERT_SOON(home.formApi.values["AppMeta.dat"].contains("Deleted"));
    stop();
    // Datagrams of the ended application may still be on their way. They are taken in first and
    // the count is cleared after that, so what follows belongs to the new run.
    test::drainEvents();
    searches = 0;
    launch();
    clock.advance(1s);
    ASSERT_SOON(tiles()->areTilesInitialized());
    // A deleted tile starts no search, until rescanning makes it active again.
    EXPECT_EQ(searches, 0);

    tiles()->rescanTiles();
    ASSERT_SOON(tiles()->getSingleTile()->status() == tile::TileObject::Status::Active);

    stop();
    useBuildSettings("<tiles><qoru><disabled>true</disabled></qoru></tiles>");
    start();
    // The manager of the run before must be gone too, or this would not be null.
    EXPECT_FALSE(PLCManager::existingInstance());
}

TEST_F(PowerlineJourney, ThePageThatTheKeysTurnToKeepsTheFocus)
{
    openCarousel();
    const QString first = textOf("adapterName");
    key(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("page"));
    turn(Qt::Key_End);
    EXPECT_TRUE(hasFocus("page")) << "not Add";
    EXPECT_NE(textOf("adapterName"), first);
    // Left and then Home, so the focus is followed both over a single step and back to the first
    // page.
    turn(Qt::Key_Left);
    turn(Qt::Key_Home);
    EXPECT_TRUE(hasFocus("page")) << "not Settings";
    tourStop("powerline-focus");

    // An arrow that the last turn hides hands the focus to the other one.
    tabTo("rightButton");
    turn(Qt::Key_End);
    EXPECT_TRUE(hasFocus("leftButton"));
    turn(Qt::Key_Home);
    EXPECT_TRUE(hasFocus("rightButton"));

    tabTo("page");
    // Return on the page opens the settings of the adapter shown, which is the first one again.
    key(Qt::Key_Return);
    ASSERT_TRUE(active<PLCSettings>());
    EXPECT_EQ(textOf("tin_rename"), first);
}

TEST_F(PowerlineJourney, TheMinutelyRefreshLeavesTheKeyboardWhereItWas)
{
    openCarousel();
    key(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("page"));
    turn(Qt::Key_End);
    const QString last = textOf("adapterName");
    ASSERT_NE(last, "");
    const auto refresh = [this] {
        std::vector<std::string> focused;
        // The connections end with this object when the function returns, so each refresh starts
        // with fresh lists.
        const QObject watch;
        int emptied = 0;
        // Each reset that leaves the list empty counts as 1. Without one, no refresh took place
        // and the checks on the focus would prove nothing.
        QObject::connect(devices(), &AdapterList::modelReset, &watch, [&] { emptied += devices()->isEmpty(); });
        // Every stop of the focus is noted, even one too short to be seen afterwards. Moments
        // without any focused item are passed over.
        QObject::connect(window(), &QQuickWindow::activeFocusItemChanged, &watch, [&] {
            if (const QQuickItem *item = window()->activeFocusItem())
                focused.push_back(item->objectName().toStdString());
        });
        clock.advance(PLCView::REFRESH_PERIOD);
        ASSERT_GE(emptied, 1) << "the list is asked for anew";
        waitForPages();
        test::drainEvents();
        // The names of the buttons in the bar begin with "btn_". The focus must not jump there
        // while the pages are gone.
        EXPECT_THAT(focused, testing::Not(testing::Contains(testing::StartsWith("btn_"))))
            << testing::PrintToString(focused);
    };
    refresh();
    EXPECT_TRUE(hasFocus("page")) << "not Add";
    EXPECT_EQ(textOf("adapterName"), last);

    // An arrow, which the emptied list hides for a moment.
    tabTo("leftButton");
    refresh();
    EXPECT_TRUE(hasFocus("leftButton"));
    EXPECT_EQ(textOf("adapterName"), last);

    tabTo("page");
    refresh();
    // The page kept its adapter as well as the focus, so Return opens the settings of the last
    // one.
    key(Qt::Key_Return);
    ASSERT_TRUE(active<PLCSettings>());
    EXPECT_EQ(textOf("tin_rename"), last);
}

TEST_F(PowerlineJourney, TheFocusComesBackToTheButtonThatOpenedAScreen)
{
    openCarousel();
    tabTo("btn_config");
    key(Qt::Key_Return);
    ASSERT_TRUE(active<PLCSettings>());
    tabTo("firmwareButton");
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_TRUE(hasFocus("firmwareButton"));

    // The carousel made anew asks for the adapters again, and Settings waits for the first of them.
    const auto leaveWhileTheAdaptersAreAsked = [this] {
        // The host is slow just while the new carousel sends its request. That answer stays
        // delayed after the fault is lifted, so Settings is still disabled below.
        network.hallwayHost.setFault(sim::Fault::Slow);
        key(Qt::Key_Escape);
        network.hallwayHost.setFault(sim::Fault::None);
        ASSERT_TRUE(active<PLCView>());
        ASSERT_FALSE(isEnabled("btn_config"));
    };
    const auto answer = [this] {
        // The delayed answer falls due, and the pages come back.
        clock.advance(sim::Device::SLOW_DELAY);
        waitForPages();
    };
    leaveWhileTheAdaptersAreAsked();
    answer();
    EXPECT_TRUE(hasFocus("btn_config"));

    // Unless the user has gone on meanwhile.
    key(Qt::Key_Return);
    ASSERT_TRUE(active<PLCSettings>());
    leaveWhileTheAdaptersAreAsked();
    // The user moves on before the answer comes. The focus must then stay with the chosen item and
    // not be pulled back to Settings.
    key(Qt::Key_Tab);
    QQuickItem *chosen = window()->activeFocusItem();
    answer();
    EXPECT_EQ(window()->activeFocusItem(), chosen);
    EXPECT_FALSE(hasFocus("btn_config"));
}

TEST_F(PowerlineJourney, EnterNeverRemovesAnAdapterButSpaceOnTheButtonDoes)
{
    openCarousel();
    openSettingsOf("Workshop");
    tapIntoQuestionAbout("button_remove", "Remove");
    // Return is tried with the focus the question opens with, then on the Yes button, where the
    // Enter of the keypad, a key of its own in Qt, is tried too.
    key(Qt::Key_Return);
    tabTo("buttonApply");
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    // A removal would have had time to reach the adapter. It still shares the hallway's password,
    // so it is still in the network.
    clock.advance(5s);
    EXPECT_TRUE(shows("buttonApply")) << "the question is still asked";
    EXPECT_EQ(network.workshop.password, network.hallway.password);

    // The focus is still on the Yes button, so Space presses it.
    key(Qt::Key_Space);
    ASSERT_SOON(network.workshop.password != network.hallway.password);
}

} // namespace
