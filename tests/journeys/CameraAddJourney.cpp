/*
 * Drives the application through adding cameras: accepting one found at home, typing an address
 * and password, or scanning a label, along with refusals, timeouts and cancelled checks. The
 * cameras, servers and cloud are simulated, and time moves only as a test lets it pass. A test
 * sets roads, passwords and faults on the site, opens the carousel or the add screen, then acts on
 * items by name and checks the view, the focus and the records of the camera manager. What the
 * first search or sync is meant to find has to be arranged before the application starts.
 */
#include "journeys/CameraJourney.h"

#include "common/utils/Utils.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/engine/LANDeviceList.h"
#include "ipcam/views/AddView.h"
#include "ipcam/views/CamSettingsView.h"
#include "ipcam/views/ChangeOriginalPasswordView.h"
#include "ipcam/views/Confirmations.h"
#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "platform/PictureChooser.h"
#include "support/Programs.h"

using namespace ipcam;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CameraAdding : public test::CameraJourney
{
protected:
    // Does not wait for the outcome. Refusals made by the form itself can be checked right after
    // it, while an answer from a camera or server needs showsWithin() or reaches().
    void submit(const QString &mac, const QString &password)
    {
        type("tin_macAddress", mac);
        type("tin_password", password);
        tap("buttonApply");
    }

    // Stands in for photographing a label: the content is drawn as a data matrix, saved as a
    // picture, and handed over when the application asks the chooser for one.
    void scan(const QString &content)
    {
        const QString photo = homeFolder().filePath("label.png");
        test::dataMatrix(content).save(photo);
        auto *chooser = platform::PictureChooser::getInstance();
        // Captured by value, so the function stays usable if the chooser keeps it after photo has
        // gone out of scope.
        chooser->setFallback([=] { chooser->finish(photo); });
        // The label is decoded beside the event thread. What the screen makes of it follows within the event of the
        // result, and may be another screen, so the result is what is waited for.
        const QSignalSpy decoded(nativeextensions::BarcodeScanner::getInstance(),
                                 &nativeextensions::BarcodeScanner::scannerResult);
        // The spy has to exist before this tap, or a result that comes quickly would go uncounted.
        tap("btn_scanDatamatrix");
        ASSERT_SOON(decoded.count() == 1);
        settle();
    }

    /// An empty account on its first run gets there by itself.
    void openAddScreen()
    {
        emptyTheHouse();
        openCarousel();
        ASSERT_TRUE(active<AddView>());
    }

    // The address without colons, as mac() gives it, or an empty string on any other view.
    // Comparing it with a camera's address therefore checks the screen and the camera at once.
    QString offered() { return active<FoundNewCamView>() ? textOf("deviceLabel").remove(':') : QString(); }
};

TEST_F(CameraAdding, TourOfAddingTheCamerasAtHome)
{
    openCarousel();
    ASSERT_EQ(offered(), site.hall.mac());
    tourStop("camera-found");
    tap("buttonApply");
    EXPECT_EQ(textOf("tin_macAddress"), site.hall.mac());
    EXPECT_TRUE(hasFocus("tin_password"));
    // With no field named, the text goes to whatever has the focus, which is why the focus is
    // checked first.
    type(site.hall.printedPassword());
    EXPECT_FALSE(showsText(site.hall.printedPassword()));
    EXPECT_FALSE(shows("addedCamera"));
    tourStop("camera-add");
    site.garden.setPassword("my-own-one");
    key(Qt::Key_Return);

    // Accepting the first camera leads straight to a form already filled in for the second. The
    // field is looked for before its text is read, as it may be missing while the screens change.
    ASSERT_TRUE(within(2s, [&] { return shows("tin_macAddress") && textOf("tin_macAddress") == site.garden.mac(); }));
    EXPECT_TRUE(showsText(text("views.cam.AddView.added", {"Cam-1"})));
    tourStop("camera-add-next");
    type("my-own-one");
    tap("buttonApply");

    // Only the first of the two has the password on its label.
    ASSERT_TRUE(reaches<ChangeOriginalPasswordView>());
    EXPECT_TRUE(shows("Cam-1"));
    tourStop("camera-default-password");
    tap("buttonCancel");
    pass(5s);
    ASSERT_TRUE(active<CamView>());
    EXPECT_EQ(active<CamView>()->deviceName(), "Cam-2");
    // The first record belongs to the hall camera, so its picture has to be one that this camera's
    // lens took.
    EXPECT_TRUE(site.hall.lens.taken().contains(record().picture()));

    syncWithCloud();
    EXPECT_THAT(home.cloudCameras.names(), ElementsAre("Cam-1", "Cam-2"));
    // A password typed into the form must leave no trace in the log.
    EXPECT_EQ(log.count("WARM|my-own-one"), 0);
}

TEST_F(CameraAdding, TourOfAddingByMacAddressAndPassword)
{
    openAddScreen();
    type("c:a");
    // The field starts out with 025A10 and drops the colon, so typing c:a gives 025A10ca, with the
    // case as typed.
    EXPECT_EQ(textOf("tin_macAddress"), "025A10ca");
    tap("buttonCancel");
    pass(5s);
    ASSERT_TRUE(shows("noCameras")) << "it opens by itself only once";
    EXPECT_FALSE(isEnabled("btn_remove") || isEnabled("btn_settings"));
    tourStop("cameras-empty");
    tap("btn_add");

    // Ten digits instead of twelve. The form refuses this at once, without time passing, and puts
    // the focus on the field to correct.
    submit("025A10CA00", "secret");
    EXPECT_TRUE(shows(text("views.cam.CamSettingsView.error.macAddressToShort")) && hasFocus("tin_macAddress"));
    tourStop("camera-add-refused");
    // Five characters are refused by the form, while the six of "secret" below get as far as the
    // check.
    submit(site.boat.mac(), "short");
    EXPECT_TRUE(shows(text("views.cam.CamSettingsView.error.passwordToShort")) && hasFocus("tin_password"));

    submit("025A10FFFFFF", "secret");
    EXPECT_TRUE(shows("lbl_checkingData"));
    tourStop("camera-add-checking");
    EXPECT_TRUE(showsWithin(2s, "Invalid") && hasFocus("tin_macAddress"));
    // An unknown address and a wrong password both show "Invalid". Only the focus tells them
    // apart: on the address above, on the password here.
    submit(site.boat.mac(), "secret");
    EXPECT_TRUE(showsWithin(2s, "Invalid") && hasFocus("tin_password"));
    EXPECT_THAT(manager().devices(), IsEmpty());

    // An address in lower case has to find the same camera.
    submit(site.boat.mac().toLower(), site.boat.password());
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_EQ(record().deviceId(), site.boat.deviceId());
    // Lets pictures still under way arrive before the count is taken, so that the next 20 seconds
    // measure only new ones.
    pass(1s);
    const int taken = site.boat.lens.count();
    pass(20s);
    EXPECT_EQ(site.boat.lens.count(), taken) << "no pictures flow behind the carousel";

    tap("btn_add");
    submit(site.boat.mac(), site.boat.password());
    EXPECT_TRUE(shows(text("popups.cam.AddDevice.error.AlreadyAdded")));
}

TEST_F(CameraAdding, WhatWasTypedOutlivesTheErrorScreen)
{
    emptyTheHouse();
    own(site.garden, "Garden");
    openCarousel();
    tap("btn_add");
    // The address belongs to a camera already owned and the password to another. The answer is
    // that it was already added, not that the password is wrong, so the address is what decides.
    submit(site.garden.mac(), site.boat.password());
    ASSERT_TRUE(shows(text("popups.cam.AddDevice.error.AlreadyAdded")));
    tap("buttonClose");
    ASSERT_TRUE(active<AddView>());
    EXPECT_EQ(textOf("tin_macAddress"), site.garden.mac());

    // The password was typed for the boat's camera, and is not typed again.
    type("tin_macAddress", site.boat.mac());
    tap("buttonApply");
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_EQ(record().deviceId(), site.boat.deviceId());
}

TEST_F(CameraAdding, APhoneReadsTheLabel)
{
    useDevice("android-phone");
    openAddScreen();
    scan("not;a;label");
    EXPECT_TRUE(shows(text("popups.cam.AddDevice.error.WrongDatamarix")));
    back();
    // The address part has twelve characters, but X and Y are not hexadecimal digits. Ten usable
    // ones remain, and the label meets the same refusal as a typed address.
    scan("1;025A10CA00XY;WARM-HALL-DOOR-KEYS;2026;zumrak;MT1");
    EXPECT_TRUE(shows(text("views.cam.CamSettingsView.error.macAddressToShort")));

    // Leaves something in the field that the scan has to replace. A good label also submits
    // itself, so no tap on the button follows.
    type("tin_macAddress", "0");
    scan(site.cabin.label());
    ASSERT_TRUE(reaches<ChangeOriginalPasswordView>());
    tap("buttonApply");
    ASSERT_TRUE(active<CamSettingsView>());
    EXPECT_EQ(textOf("tin_name"), "Cam-1");
    back();
    EXPECT_TRUE(active<CamView>());
    EXPECT_EQ(log.count("COLD"), 0);
}

TEST_F(CameraAdding, EnterSaysYesWhereNothingHasTheFocusAndAFieldsOwnEnterAddsOnce)
{
    // Leaves the hall camera as the only one found at home, so adding it leads to the password
    // advice and not to a further offer.
    site.garden.setRoad(sim::Camera::Road::HolePunching);
    openCarousel();
    ASSERT_EQ(offered(), site.hall.mac());
    key(Qt::Key_Return);
    ASSERT_TRUE(active<AddView>());
    EXPECT_TRUE(hasFocus("tin_password"));
    type(site.hall.printedPassword());
    key(Qt::Key_Return);

    ASSERT_TRUE(reaches<ChangeOriginalPasswordView>());
    // One press of Enter in the field must not be handled a second time by the screen around it,
    // which would add the camera twice.
    EXPECT_EQ(manager().devices().size(), 1);
    // If a button had the focus, the next Return could be its doing, and the test would not show
    // that the screen itself takes the key as a yes.
    EXPECT_FALSE(window()->activeFocusItem()->inherits("QQuickAbstractButton"));
    key(Qt::Key_Return);
    EXPECT_TRUE(active<CamSettingsView>());
}

TEST_F(CameraAdding, TourOfProtectingACameraWhoseSettingsOpenAtTheNewPassword)
{
    site.garden.setRoad(sim::Camera::Road::HolePunching);
    openCarousel();
    ASSERT_EQ(offered(), site.hall.mac());
    tap("buttonApply");
    type("tin_password", site.hall.printedPassword());
    tap("buttonApply");
    ASSERT_TRUE(reaches<ChangeOriginalPasswordView>());
    // On a phone on its side the field lies below the fold.
    if (!common::Utils::isDesktop())
        rotate();
    tap("buttonApply");

    ASSERT_TRUE(active<CamSettingsView>());
    // The focus reaches the field some time after the view has opened, so it is waited for.
    ASSERT_TRUE(within(10s, [&] { return hasFocus("tin_userPassword"); }));
    EXPECT_TRUE(isInView("tin_userPassword"));
    tourStop("camera-protect-new-password");
    type("my-own-one");
    tap("buttonApply");
    ASSERT_TRUE(within(20s, [&] { return active<CamView>() != nullptr; }));
    // Asks the simulated camera itself, which shows that the change arrived there and not just in
    // the application's record.
    EXPECT_EQ(site.hall.password(), "my-own-one");
}

TEST_F(CameraAdding, TourOfTheAdviceOnTheLabelsPasswordInTheSmallestWindow)
{
    useDevice("desktop");
    site.garden.setRoad(sim::Camera::Road::HolePunching);
    openCarousel();
    resize(window()->minimumSize());
    tap("buttonApply");
    type("tin_password", site.hall.printedPassword());
    tap("buttonApply");
    ASSERT_TRUE(reaches<ChangeOriginalPasswordView>());
    EXPECT_TRUE(isInView("Cam-1"));
    tourStop("camera-default-password-smallest");
}

TEST_F(CameraAdding, ADemoCameraAddedFromTheDashboardHasItsNameAndNoSettings)
{
    emptyTheHouse();
    start();
    tap("btn_add");
    tap(text("views.home.HomeView.btn_cam.label"));
    // The printed password is used here too, yet the way leads directly to the carousel, without
    // the advice to change it.
    submit(site.showroom.mac(), site.showroom.printedPassword());
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_TRUE(shows("Demo: Showroom"));
    EXPECT_FALSE(isEnabled("btn_settings"));
}

TEST_F(CameraAdding, TourOfACameraThatNeverAnswers)
{
    openAddScreen();
    site.master1.setFault(sim::Fault::Silent);
    site.master2.setFault(sim::Fault::Silent);
    submit(site.cabin.mac(), site.cabin.password());
    pass(30s);
    EXPECT_TRUE(shows("tin_password") && shows(text("views.cam.AddView.noAnswer")));
    // Together with the 30 seconds above this makes 180. The first notice leaves the form in
    // place, and the timeout comes only later.
    pass(150s);
    ASSERT_TRUE(shows("lbl_timeOut"));
    EXPECT_EQ(item("lbl_timeOut")->property("lit"), QVariant(false)) << "the camera's status light is dark";
    EXPECT_TRUE(triesAgain("buttonApply"));
    tourStop("camera-add-failed");

    // A picture that comes after Cancel adds nothing.
    site.master1.setFault(sim::Fault::None);
    tap("buttonApply");
    tap("buttonCancel");
    pass(3s);
    // Shows that the check did reach the camera, so the empty list below is owed to Cancel and not
    // to a failed connection.
    EXPECT_GT(site.cabin.logins, 0);
    EXPECT_THAT(manager().devices(), IsEmpty());
    tap("buttonApply");
    EXPECT_TRUE(reaches<CamView>());
}

TEST_F(CameraAdding, ACancelledCheckDoesNotTakeOverTheNext)
{
    openAddScreen();
    pass(2s);
    // Keeps the first check hanging until it is cancelled. The record at the end must be the
    // boat's, though the cabin's check began earlier.
    site.master1.setFault(sim::Fault::Silent);
    submit(site.cabin.mac(), site.cabin.password());
    pass(6s);
    tap("buttonCancel");
    site.master1.setFault(sim::Fault::None);
    submit(site.boat.mac(), site.boat.password());
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_EQ(record().deviceId(), site.boat.deviceId());
}

TEST_F(CameraAdding, LeavingAnOfferMakesWayForTheNextCamera)
{
    site.cabin.setRoad(sim::Camera::Road::Lan);
    site.boat.setRoad(sim::Camera::Road::Lan);
    openCarousel();
    ASSERT_EQ(offered(), site.hall.mac());
    // Going back declines this one camera only, and so does cancelling the form after accepting
    // the offer, as the next steps show.
    back();
    ASSERT_EQ(offered(), site.garden.mac());
    tap("buttonApply");
    tap("buttonCancel");
    ASSERT_EQ(offered(), site.cabin.mac());

    // No is for all that have answered so far.
    site.showroom.setRoad(sim::Camera::Road::Lan);
    tap("buttonCancel");
    pass(2s);
    ASSERT_EQ(offered(), site.showroom.mac());
    tap("buttonCancel");
    pass(2s);
    EXPECT_TRUE(active<CamView>());
}

TEST_F(CameraAdding, ACameraThatAnswersLateTakesItsOwnPasswordAndNoOther)
{
    site.garden.setRoad(sim::Camera::Road::HolePunching);
    site.hall.setPassword("my-own-one");
    site.hall.setFault(sim::Fault::Slow);
    openCarousel();
    // Its late answer to the search tells where it is at home, so each check begins there. The servers answer at once,
    // and the road through them reaches the relay while the camera has still to let the phone in at home.
    const LANDeviceList &atHome = *IPCamEngine::getInstance()->lanDeviceDispatcher();
    ASSERT_TRUE(within(10s, [&] { return atHome.response(site.hall.deviceId()) != nullptr; }));
    // The late answer brings no offer. The add screen that an empty account gets remains in place.
    ASSERT_TRUE(active<AddView>());

    submit(site.hall.mac(), "not-my-own-one");
    EXPECT_TRUE(showsWithin(30s, "Invalid") && hasFocus("tin_password"));
    submit(site.hall.mac(), "my-own-one");
    ASSERT_TRUE(reaches<CamView>(30s)) << "the right password is refused";
    EXPECT_EQ(record().deviceId(), site.hall.deviceId());
}

TEST_F(CameraAdding, TheWaitForTheFirstSyncEnds)
{
    log.allow("WARN|ERROR");
    emptyTheHouse();
    // Has to be set before the start, so that the first sync already fails. openCarousel() cannot
    // be used here, as it insists on a finished sync.
    home.cloud.route("GET", "/cams", [](sim::Account &, const sim::HttpRequest &) { return sim::HttpResponse{404}; });
    start();
    if (!active<CamView>())
        tap(text("views.home.HomeView.btn_cam.label"));
    pass(10s);
    EXPECT_TRUE(shows("busyIndicator"));
    // The wait still runs after 10 seconds and must give way to the add screen within 7 more, so
    // it ends at about 17 at the latest.
    EXPECT_TRUE(reaches<AddView>(7s));
}

} // namespace
