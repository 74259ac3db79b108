/*
 * Plays a user at the camera carousel and in the live view, with simulated cameras at the other
 * end, and compares what the screen shows with what the lenses have taken. A test puts cameras
 * into the account, starts the application and opens a camera; it then taps, swipes, presses keys
 * or breaks a device, and looks again after a stated time. The kind of device has to be chosen
 * before the start, while the faults come after it. Two questions recur and have helpers in the
 * fixture: whether pictures keep coming, and whether a camera is left in peace once nobody
 * watches.
 */
#include "journeys/CameraJourney.h"

#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "ipcam/utils/DataTransferMeasure.h"
#include "ipcam/views/SnapshotView.h"
#include "ipcam/views/WrongPasswordView.h"
#include "platform/Folders.h"
#include "platform/LifeCycle.h"
#include "support/Programs.h"

using namespace ipcam;
using platform::LifeCycle;

namespace {

class CameraLive : public test::CameraJourney
{
protected:
    /// Whether the screen goes on showing this lens's newest pictures.
    bool follows(const sim::Lens &lens)
    {
        // Both halves are needed: a change alone would accept an old picture that arrives late,
        // and equality alone would accept a still screen in front of a lens that has stopped too.
        const QByteArray before = livePicture();
        return within(1s, [&] { return livePicture() != before && livePicture() == lens.taken().last(); });
    }

    bool isLeftAlone(const sim::Lens &lens)
    {
        // The first 200 ms let requests that are already under way run out. If the lens has then
        // taken 40 pictures, it must still stand at 40 fifteen seconds later.
        pass(200ms);
        const int taken = lens.count();
        pass(15s);
        return lens.count() == taken;
    }

    // Changes only the account in the cloud. The application learns of the stream when it next
    // fetches the list, so call this before the start or follow it with syncWithCloud().
    void ownStream()
    {
        home.cloudCameras.addStream("Town square", site.demoStream.url().toString(), sim::DemoStream::DEMO_CAM_ID);
    }

    /// Without a picture there is nothing to keep, but the buttons stay where the user expects them.
    void expectPictureButtonsShownButOff()
    {
        for (const char *button : {"button_snapshot", "button_share"})
            EXPECT_TRUE(shows(button) && !isEnabled(button)) << button;
    }

    /// Starts the application and opens the carousel while the cloud holds back its answer to the list of cameras.
    void openCarouselWhileTheListIsHeldBack()
    {
        // The handler keeps the socket and writes nothing, which leaves the request open until the
        // test aborts it. The route has to be in place before start(), or the ordinary answer
        // could come first.
        home.cloud.server().routeRaw("GET", "/users/*/cams",
                                     [this](const sim::HttpRequest &, QTcpSocket *socket) { heldList = socket; });
        start();
        ASSERT_SOON(heldList);
        // The application may come up on the carousel by itself; the tile is tapped only if it has
        // not.
        if (!active<CamView>())
            tap(text("views.home.HomeView.btn_cam.label"));
        ASSERT_TRUE(within(2s, [this] { return shows(text("views.cam.CamView.waiting")); }));
    }

    bool isFullScreen() { return window()->windowStates().testFlag(Qt::WindowFullScreen); }
    QPointF middle() { return {window()->width() / 2.0, window()->height() / 2.0}; }

    // Set by the route's handler, so it is null until the request has arrived. As a QPointer it
    // also turns null, and does not dangle, when the socket is deleted.
    QPointer<QTcpSocket> heldList;
};

TEST_F(CameraLive, TourOfTheCamerasOnTheirWay)
{
    own(site.hall, "Hall");
    openCarouselWhileTheListIsHeldBack();
    tourStop("cameras-fetching");
    heldList->abort();
}

TEST_F(CameraLive, EnterOpensNoCameraWhileTheListIsFetched)
{
    // The cameras that an earlier run fetched are on the carousel, under the wait for the account's list.
    own(site.hall, "Hall");
    start();
    ASSERT_SOON(ipcam::CamListModel::isSynchronized());
    settle();
    stop();
    openCarouselWhileTheListIsHeldBack();
    // Makes sure that Enter would have a camera to open; without one behind the wait, the check
    // below would hold for the wrong reason.
    ASSERT_TRUE(showsText("Hall"));

    key(Qt::Key_Return);
    settle();
    EXPECT_TRUE(active<CamView>());
    heldList->abort();
}

TEST_F(CameraLive, TourOfEveryRoad)
{
    own(site.boat, "Boat");
    own(site.cabin, "Cabin");
    own(site.garden, "Garden", 90);
    own(site.hall, "Hall");
    ownStream();
    openCarousel();

    // The order must be that of the pages, because the loop moves on with nextPage() alone and
    // never looks a camera up by its name.
    const std::tuple<QString, const sim::Lens &, QString> stops[] = {
        {"relay", site.boat.lens, "Relay: "},   {"p2p", site.cabin.lens, "P2P: "},
        {"rotated", site.garden.lens, "LAN: "}, {"lan", site.hall.lens, "LAN: "},
        {"stream", site.demoStream.lens, ""},
    };
    for (const auto &[name, lens, road] : stops) {
        SCOPED_TRACE(name.toStdString());
        // The play symbol stands in the middle of the preview; a camera without one yet says so under it.
        EXPECT_LE((placeOf("playOverlay").center() - placeOf("picture").center()).manhattanLength(), 1);
        EXPECT_EQ(shows("noPreview"), name == "stream");
        tourStop("cameras-" + name);
        watch();
        EXPECT_TRUE(follows(lens));
        EXPECT_TRUE(LifeCycle::getInstance()->keepAwake());
        pass(5s);
        // The stream has no road, and its empty string is the start of any text. For the four
        // cameras the header must name the road by which the pictures really come.
        EXPECT_TRUE(textOf("details").startsWith(road));
        EXPECT_TRUE(showsText(text("views.cam.CamFullScreenView.fps", {road.isEmpty() ? "10" : "15"}))
                    || road.isEmpty());
        EXPECT_EQ(item("img")->rotation(), name == "rotated" ? 90 : 0);
        tourStop("camera-live-" + name);

        tap("button_back");
        // No time passes between the tap and this check: the hold on the screen must end together
        // with the live view.
        EXPECT_FALSE(LifeCycle::getInstance()->keepAwake());
        EXPECT_TRUE(isLeftAlone(lens));
        if (shows("rightButton"))
            nextPage();
    }
    // The last stop had no page to its right, so the carousel still stands on the stream, which
    // has no settings to open.
    EXPECT_FALSE(isEnabled("btn_settings"));
}

TEST_F(CameraLive, APhoneSwipesFromCameraToCameraAndRestsInTheBackground)
{
    useDevice("ios-phone");
    own(site.garden, "Garden");
    own(site.hall, "Hall");
    openCarousel();
    // Allowed at either side of the preview: in a window 390 wide it must be at least 390 - 2 * 16
    // = 358 wide.
    constexpr int MARGIN = 16;
    EXPECT_GE(placeOf("picture").width(), window()->width() - 2 * MARGIN) << "upright, the preview has the width";
    EXPECT_FALSE(placeOf("rightButton").intersects(placeOf("picture")));
    watch();
    // Garden is the first page and Hall the last. A swipe beyond either end must leave the current
    // camera running, and only the one between them changes it.
    swipe(Swipe::Right);
    EXPECT_TRUE(follows(site.garden.lens));
    swipe(Swipe::Left);
    ASSERT_TRUE(showsWithin(2s, "img"));
    EXPECT_TRUE(shows("Hall") && follows(site.hall.lens));
    swipe(Swipe::Left);
    EXPECT_TRUE(shows("Hall"));

    LifeCycle::getInstance()->setActive(false);
    EXPECT_TRUE(isLeftAlone(site.hall.lens));
    EXPECT_FALSE(LifeCycle::getInstance()->keepAwake());
    LifeCycle::getInstance()->setActive(true);
    ASSERT_TRUE(showsWithin(4s, "img"));
    EXPECT_TRUE(follows(site.hall.lens));

    // One tap closes the live view at once here. On a desktop a single click has to wait, since it
    // may become a double click.
    tapAt(middle());
    EXPECT_TRUE(active<CamView>());
}

TEST_F(CameraLive, TheRateShownIsThatOfTheMetersLastWholePeriodWhateverChangesBetweenItsRefreshes)
{
    startWith(site.hall);
    watch();
    const DataTransferMeasure *meter = manager().dataTransferMessure();
    QStringList refreshes;
    // Context of the connections, which end with it. It is declared after the list of refreshes
    // and so is destroyed before it, which keeps the handler from writing to a list that is gone.
    QObject watcher;
    QObject::connect(meter, &DataTransferMeasure::bitrateChanged, &watcher,
                     [&] { refreshes.append(meter->bitrate()); });
    ASSERT_TRUE(within(6s, [&] { return !refreshes.isEmpty(); }));
    const QString rate = refreshes.last();
    // An idle meter would make the comparison below worthless.
    ASSERT_NE(rate, "0.00 bit/s");

    // A slower camera brings a new frame rate before the next refresh, and the header is written anew.
    bool fpsChanged = false;
    QObject::connect(&record(), &CamData::fpsChanged, &watcher, [&] { fpsChanged = true; });
    // One picture every 100 ms makes 1000 / 100 = 10 a second, the rate that the header must show
    // next.
    site.hall.setFrameInterval(100ms);
    // Ends with whichever comes first. Only if the frame rate wins, with the count of refreshes
    // still at one, has the header been rewritten within a period of the meter.
    ASSERT_TRUE(within(5s, [&] { return fpsChanged || refreshes.size() > 1; }));
    ASSERT_EQ(refreshes.size(), 1) << "no new frame rate within the period";
    EXPECT_TRUE(showsText(text("views.cam.CamFullScreenView.fps", {"10"})));
    // The header joins number and unit by a non-breaking space, so "0.00 bit/s" would be sought
    // with one before "bit/s". The text is taken by value because replace() alters it.
    const auto showsRate = [this](QString shown) {
        return textOf("details").contains(shown.replace(u' ', QChar::Nbsp));
    };
    EXPECT_TRUE(showsRate(rate)) << textOf("details").toStdString();

    ASSERT_TRUE(within(5s, [&] { return refreshes.size() > 1; }));
    EXPECT_TRUE(showsRate(refreshes.last())) << textOf("details").toStdString();
}

TEST_F(CameraLive, ADesktopHasClicksAndKeys)
{
    useDevice("desktop");
    startWith(site.hall);
    key(Qt::Key_Return);
    ASSERT_TRUE(showsWithin(2s, "img"));

    // Two clicks in a row make a double click, which fills the screen. The second that passes
    // afterwards shows that neither of them closes the view belatedly.
    tapAt(middle());
    tapAt(middle());
    pass(1s);
    EXPECT_TRUE(isFullScreen() && shows("img"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(!isFullScreen() && shows("img"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(active<CamView>());

    // The first two clicks pair up and the third stands alone. A single click closes the view only
    // when 500 ms have gone by without another, hence still open at 499 ms and closed one later.
    watch();
    tapAt(middle());
    tapAt(middle());
    tapAt(middle());
    pass(499ms);
    EXPECT_TRUE(shows("img"));
    pass(1ms);
    EXPECT_TRUE(active<CamView>() && !isFullScreen());
}

TEST_F(CameraLive, TheKeysOpenTheCameraOfThePageThatTheyTurnedTo)
{
    useDevice("desktop");
    own(site.garden, "Garden");
    startWith(site.hall);
    key(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("camPage"));
    // Both names are read from the screen, so the test does not depend on which of the two cameras
    // comes first.
    const QString first = active<CamView>()->deviceName();
    key(Qt::Key_Right);
    pass(1s);
    EXPECT_TRUE(hasFocus("camPage"));
    const QString second = active<CamView>()->deviceName();
    ASSERT_NE(second, first);
    key(Qt::Key_Return);
    ASSERT_TRUE(reaches<CamFullScreenView>()) << "not the dashboard";
    EXPECT_EQ(active<CamFullScreenView>()->device()->name(), second);

    key(Qt::Key_Escape);
    ASSERT_TRUE(active<CamView>());
    EXPECT_TRUE(hasFocus("camPage"));
    EXPECT_EQ(active<CamView>()->deviceName(), second);
}

TEST_F(CameraLive, AWindowThatWasMinimisedForLongGoesLiveAgain)
{
    useDevice("desktop");
    startWith(site.hall);
    watch();
    LifeCycle::getInstance()->setActive(false);
    pass(1min);
    LifeCycle::getInstance()->setActive(true);
    pass(1s);
    EXPECT_TRUE(follows(site.hall.lens));
}

TEST_F(CameraLive, TourOfSnapshots)
{
    const test::FakeProgram mailer(homeFolder(), "xdg-email");
    const QDir pictures = homeFolder().filePath("Pictures");
    startWith(site.garden, 270);
    tap("camPage");
    EXPECT_FALSE(isEnabled("button_snapshot") || isEnabled("button_share"));
    ASSERT_TRUE(showsWithin(2s, "img"));

    // Kept for two comparisons: with the file that the snapshot writes, and much later with the
    // preview in the cloud, by which time the live view has moved on.
    const QByteArray shown = livePicture();
    EXPECT_FALSE(common::Utils::avoidAppExitOnDeactivate());
    tap("button_snapshot");
    EXPECT_TRUE(common::Utils::avoidAppExitOnDeactivate());
    EXPECT_TRUE(shows(common::Utils::isDesktop()
                          ? text("views.cam.Snapshot.savedIn", {QDir::toNativeSeparators("~/Pictures")})
                          : text("views.cam.Snapshot.savedToPhotos")));
    tourStop("camera-snapshot-saved");
    ASSERT_EQ(pictures.entryList(QDir::Files).size(), 1);
    // Of a picture of 1000 bytes, the last 998 must close the file unaltered. Its beginning is
    // left open, so data may be inserted behind the first two bytes.
    EXPECT_TRUE(test::readFile(pictures.entryInfoList(QDir::Files)[0].filePath()).endsWith(shown.mid(2)));

    tap("button_share");
    tourStop("camera-snapshot");
    tap("button_save");
    EXPECT_EQ(pictures.entryList(QDir::Files).size(), 2);
    tap("button_mail");
    ASSERT_SOON(mailer.wasCalled());
    tap("button_preview");
    ASSERT_TRUE(showsWithin(2s, "img"));
    // The flag that the snapshot raised must be down again by the time the live view is back.
    EXPECT_FALSE(common::Utils::avoidAppExitOnDeactivate()) << "still set back in the live view";
    syncWithCloud();
    EXPECT_EQ(QByteArray::fromBase64(home.cloudCameras.named("Porch")["previewPicture"].toString().toLatin1()), shown);

    log.allow("no folder for snapshots");
    // A plain file under the folder's name keeps the folder from being made again, so the next
    // snapshot has nowhere to go. The copy is needed because the original is const.
    QDir(pictures).removeRecursively();
    test::writeFile(pictures.path(), "a file in the folder's place");
    tap("button_snapshot");
    EXPECT_TRUE(shows(text("views.cam.Snapshot.error.snapshotNotEnoughSpace"))
                || shows(text("views.cam.Snapshot.error.snapshotNotSupported")));
}

TEST_F(CameraLive, TourOfASnapshotMailedWithoutAMailProgram)
{
    log.allow("No mail program could be started");
    const test::FakeProgram mailer(homeFolder(), "xdg-email", 3);
    startWith(site.garden);
    tap("camPage");
    ASSERT_TRUE(showsWithin(2s, "img"));
    tap("button_share");
    ASSERT_TRUE(active<SnapshotView>());

    const QSignalSpy failures(CamManager::getInstance(), &CamManager::shareFailed);
    // The second press has to fail and report just like the first, yet use the file that is
    // already there: two presses, one file.
    for (int press = 1; press <= 2; ++press) {
        tap("button_mail");
        ASSERT_SOON(failures.size() == press);
        settle();
        EXPECT_TRUE(shows(text("views.cam.Snapshot.error.noMailProgram")));
    }
    const QDir folder = common::Utils::isDesktop() ? homeFolder().filePath("Pictures") : platform::Folders::documents();
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 1) << "one snapshot, one file";
    tourStop("camera-snapshot-no-mail-program");
    tap("dismissError");
    EXPECT_FALSE(shows(text("views.cam.Snapshot.error.noMailProgram")));
}

TEST_F(CameraLive, TourOfAWrongPassword)
{
    startWith(site.hall);
    // Changed at the camera alone, after the account has got the old one, so the stored password
    // is now refused.
    site.hall.setPassword("with-hyphen");
    tap("camPage");
    ASSERT_TRUE(reaches<WrongPasswordView>(20s));
    tourStop("camera-wrong-password");
    tap("buttonCancel");
    ASSERT_TRUE(active<CamView>());

    for (const QString &typed : {QString("with-hyphen"), site.hall.printedPassword()}) {
        tap("camPage");
        ASSERT_TRUE(reaches<WrongPasswordView>(20s));
        type(typed);
        EXPECT_FALSE(showsText(typed));
        key(Qt::Key_Return);
        ASSERT_TRUE(showsWithin(2s, "img"));
        // Compared with the camera's own password and not with the typed text, which in the second
        // round is the printed form.
        EXPECT_EQ(record().password(), site.hall.password());
        EXPECT_EQ(record().sync(), SyncState::UPDATE);
        back();
        // Makes the password just stored wrong again, so that the second round is also asked for
        // one.
        site.hall.setPassword("WARMHALLDOORKEYS");
    }
}

TEST_F(CameraLive, TourOfALongRelayedSession)
{
    startWith(site.boat);
    site.boat.setFrameInterval(2500ms);
    // Narrows the prompt down to the last five seconds of RELAY_TIMEOUT. That it can be called
    // again after "buttonApply" shows that agreeing grants the whole time anew.
    const auto untilPrompt = [&] {
        site.boat.lens.replay();
        pass(CamManager::RELAY_TIMEOUT - 5s);
        EXPECT_FALSE(shows("relayPrompt"));
        ASSERT_TRUE(showsWithin(5s, "relayPrompt"));
    };

    watch();
    // A reload of the list makes the records forget their roads.
    ownStream();
    syncWithCloud();
    untilPrompt();
    tourStop("camera-relay-prompt");
    tap("buttonApply");
    EXPECT_TRUE(!shows("relayPrompt") && isEnabled("button_snapshot"));
    untilPrompt();
    // Nobody answers: the prompt still stands after 59 s and the view closes within the next one,
    // so the user has a minute.
    pass(59s);
    EXPECT_TRUE(shows("relayPrompt"));
    EXPECT_TRUE(reaches<CamView>(1s));
    EXPECT_TRUE(isLeftAlone(site.boat.lens));

    watch();
    untilPrompt();
    tap("buttonCancel");
    EXPECT_TRUE(active<CamView>() && !shows("relayPrompt"));
}

TEST_F(CameraLive, TourOfACameraThatDiesAndReturns)
{
    startWith(site.hall);
    watch();
    site.hall.setFault(sim::Fault::Silent);
    site.master1.setFault(sim::Fault::Silent);
    site.master2.setFault(sim::Fault::Silent);
    pass(16s);
    EXPECT_TRUE(!shows("img") && shows("bi_connecting") && shows(text("views.cam.CamFullScreenView.connecting")));
    tourStop("camera-live-connecting");
    // 16 s and 13 s make 29 without the button, and the time-out must follow within two more: it
    // comes about 30 s into the silence.
    pass(13s);
    EXPECT_FALSE(shows("button_reconnect"));
    ASSERT_TRUE(showsWithin(2s, text("views.cam.CamFullScreenView.timeout")));
    expectPictureButtonsShownButOff();
    EXPECT_TRUE(triesAgain("button_reconnect"));
    EXPECT_EQ(item("stateIcon")->property("name"), "extra/VideoOff") << "reached, but no pictures come";
    tourStop("camera-live-timeout");

    site.hall.setFault(sim::Fault::None);
    tap("button_reconnect");
    ASSERT_TRUE(showsWithin(1s, "img"));

    // After a short outage nobody has to do anything, and meanwhile no frame rate stands over the still picture.
    pass(3s);
    const QString rate = text("views.cam.CamFullScreenView.fps", {"15"});
    ASSERT_TRUE(textOf("details").contains(rate));
    site.hall.setFault(sim::Fault::Silent);
    // After 2.5 s the last picture stays but its rate must be gone. With the next 4.5 s the outage
    // lasts 7, and the pictures have to return unaided.
    pass(2500ms);
    EXPECT_TRUE(shows("img") && !textOf("details").contains(rate));
    pass(4500ms);
    site.hall.setFault(sim::Fault::None);
    pass(3s);
    EXPECT_TRUE(follows(site.hall.lens));

    auto *monitor = common::MobileConnectionManager::getInstance();
    monitor->setConnectionType(common::ConnectionType::Off);
    EXPECT_TRUE(shows(text("views.BaseView.NetworkConnectionRequired")));
    monitor->setConnectionType(common::ConnectionType::Wifi);
    pass(600ms);
    EXPECT_TRUE(follows(site.hall.lens));
}

TEST_F(CameraLive, TourOfATimeOutInTheSmallestWindow)
{
    useDevice("desktop");
    startWith(site.hall);
    resize(window()->minimumSize());
    watch();
    site.hall.setFault(sim::Fault::Silent);
    site.master1.setFault(sim::Fault::Silent);
    site.master2.setFault(sim::Fault::Silent);
    // The same limit as in the tour above, 16 + 13 + 2 s.
    ASSERT_TRUE(showsWithin(31s, text("views.cam.CamFullScreenView.timeout")));
    EXPECT_TRUE(isInView("label_state"));
    EXPECT_FALSE(placeOf("label_state").intersects(placeOf("button_snapshot")));
    EXPECT_FALSE(placeOf("label_state").intersects(placeOf("button_back")));
    tourStop("camera-live-timeout-smallest");
}

TEST_F(CameraLive, TourOfSilentRelaysAndASilentStream)
{
    emptyTheHouse();
    own(site.boat, "Boat");
    ownStream();
    openCarousel();
    // Struck only when the carousel is open, since the stream and the camera have to be listed
    // first.
    for (sim::Device *device : QList<sim::Device *>{&site.relay1, &site.relay2, &site.demoStream})
        device->setFault(sim::Fault::Silent);

    tap("camPage");
    // Silent relays are reported as offline within 13 s, whereas the silent stream below may take
    // up to 31 s and ends in a time-out.
    ASSERT_TRUE(showsWithin(13s, text("views.cam.CamFullScreenView.offline")));
    expectPictureButtonsShownButOff();
    EXPECT_EQ(item("stateIcon")->property("name"), "extra/Offline");
    tourStop("camera-live-offline");
    tap("buttonClose");
    tap("btn_remove");
    EXPECT_EQ(item("picture")->property("lit"), QVariant(false)) << "the question shows the camera as it is";
    tourStop("camera-remove-unreachable");
    tap("buttonCancel");
    nextPage();
    tap("camPage");
    EXPECT_TRUE(showsWithin(31s, text("views.cam.CamFullScreenView.timeout")));
}

} // namespace
