/*
 * Opens the settings of simulated cameras, changes, resets or removes them, and then reads the
 * outcome in three places: the camera's memory, the application's own record and the cloud's
 * account. The form first has to hear from the camera, so most tests wait for that answer before
 * they touch a field; Apply then starts the write, and a return to the carousel means that it was
 * confirmed. Other tests silence the camera between these steps to see that nothing is lost or
 * wrongly reported as done. Name and rotation are looked up in the account, the rest in the
 * camera.
 */
#include "journeys/CameraJourney.h"

#include "ipcam/IPCamEngine.h"
#include "ipcam/views/CamSettingsView.h"
#include "ipcam/views/UnableToConnectToDeviceView.h"
#include "ipcam/views/WrongPasswordView.h"
#include "tile/views/HomeView.h"

using namespace ipcam;
using testing::IsEmpty;

namespace {

class CameraSettings : public test::CameraJourney
{
protected:
    // Returns when the camera has answered and the form can be used. Tests that want to see the
    // wait itself, or that expect it to fail, tap the button on their own.
    void openSettings()
    {
        tap("btn_settings");
        ASSERT_TRUE(within(4s, [this] { return !shows("busyIndicator"); }));
    }

    /// Nor is there any other road to it.
    void setReachable(sim::Camera &camera, bool reachable)
    {
        for (sim::Device *device : QList<sim::Device *>{&camera, &site.master1, &site.master2})
            device->setFault(reachable ? sim::Fault::None : sim::Fault::Silent);
    }

    // Expects a write to be under way to a camera that cannot be reached. The 38 s outlast the 37
    // after which reading gives up. The camera is healed before the retry, whose outcome the
    // caller has to await.
    void retryAfterFailure(sim::Camera &camera)
    {
        ASSERT_TRUE(reaches<UnableToConnectToDeviceView>(38s));
        EXPECT_TRUE(shows(text("views.cam.UnableToConnectToDeviceView.write")));
        setReachable(camera, true);
        tap("btn_retry");
    }
};

TEST_F(CameraSettings, NothingCanBeAppliedUntilTheCameraHasToldItsSettings)
{
    startWith(site.hall);
    // Slowed before the screen opens, so that the wait lasts long enough to be looked at. Cancel
    // must work all the while; only Apply is held back.
    site.hall.setFault(sim::Fault::Slow);
    tap("btn_settings");
    ASSERT_TRUE(active<CamSettingsView>()->waiting());
    EXPECT_TRUE(!isEnabled("buttonApply") && isEnabled("buttonCancel"));
    site.hall.setFault(sim::Fault::None);
    ASSERT_TRUE(within(10s, [this] { return !active<CamSettingsView>()->waiting(); }));
    EXPECT_TRUE(isEnabled("buttonApply"));
}

TEST_F(CameraSettings, TourOfChangingEverything)
{
    startWith(site.hall);
    openSettings();
    EXPECT_TRUE(shows("025A10CA0001") && !shows("02:5A:10:CA:00:01"));
    tourStop("camera-settings");
    // A copy from before the changes. The toggles flip whatever they find, so the checks at the
    // end ask for a difference and not for a fixed value.
    const sim::CameraMemory before = site.hall.memory;

    type("tin_name", "Front door");
    tabTo("sld_quality");
    for (int step = 0; step < 8; ++step)
        key(Qt::Key_Left);
    tap("90°");
    tap(text("views.cam.CamSettingsView.ir.on"));
    for (const char *toggle : {"outdoor", "improveContrast", "led"})
        tap(toggle);
    EXPECT_TRUE(shows("needReboot"));

    // The upper limit counts bytes, not letters: each ä takes two in UTF-8, so the second password
    // goes beyond 16 bytes with fewer than 16 letters.
    const std::pair<QString, QString> refused[] = {{"short", "views.cam.CamSettingsView.error.passwordToShort"},
                                                   {"äääääääää", "views.cam.CamSettingsView.error.passwordTooLong"}};
    for (const auto &[password, reason] : refused) {
        type("tin_userPassword", password);
        tap("buttonApply");
        EXPECT_TRUE(shows(text(reason)));
    }
    tourStop("camera-settings-refused");
    // A refusal holds back the whole form, not the password alone: none of the other changes may
    // have reached the camera.
    EXPECT_EQ(site.hall.writes, 0);
    // Exactly at the limit: 14 plain characters and an ä of two bytes make 16, which must be
    // accepted.
    type("tin_userPassword", "sixteen-bytes-ä");
    tap("buttonApply");
    ASSERT_TRUE(reaches<CamView>());

    const sim::CameraMemory &after = site.hall.memory;
    EXPECT_EQ(after.picture().size, QSize(160, 120));
    EXPECT_TRUE(after.picture().infrared);
    EXPECT_NE(after.isOutdoor(), before.isOutdoor());
    EXPECT_NE(after.isNightMode(), before.isNightMode());
    EXPECT_NE(after.isLedOff(), before.isLedOff());
    EXPECT_EQ(site.hall.password(), "sixteen-bytes-ä");
    syncWithCloud();
    EXPECT_EQ(home.cloudCameras.named("Front door")["rotation"].toString(), "90");
    // The new password must not turn up in the log; its first word is enough to find it.
    EXPECT_EQ(log.count("sixteen"), 0);

    // After a restart the camera has to open with the stored password at the first attempt,
    // without one refused login.
    stop();
    openCarousel();
    watch();
    EXPECT_EQ(site.hall.refusedLogins, 0);
}

TEST_F(CameraSettings, AWriteGoesByEveryRoadAndKeepsWhatWasNotTouched)
{
    site.hall.setRoad(sim::Camera::Road::Relay);
    site.garden.memory.bytes[43] = char(137); // a quality that the slider has no step for
    const QList<sim::Camera *> cameras{&site.boat, &site.cabin, &site.garden};
    for (sim::Camera *camera : cameras)
        own(*camera, camera->name());
    openCarousel();

    for (sim::Camera *camera : cameras) {
        SCOPED_TRACE(camera->name().toStdString());
        // The whole memory is compared, with one bit of byte 41 flipped for the status light: 0x41
        // would become 0x01. Whatever else the form does not show or cannot express has to come
        // back byte for byte.
        QByteArray expected = camera->memory.bytes;
        expected[41] = char(expected[41] ^ 0x40);
        openSettings();
        tap("led");
        tap("buttonApply");
        ASSERT_TRUE(reaches<CamView>());
        EXPECT_EQ(camera->memory.bytes, expected);
        EXPECT_EQ(camera->refusedLogins, 0);
        if (shows("rightButton"))
            nextPage();
    }
}

TEST_F(CameraSettings, ACameraBehindAFirewallIsRenamedAndStaysInSight)
{
    emptyTheHouse();
    site.cabin.setRoad(sim::Camera::Road::Firewalled);
    own(site.cabin, "Cabin");
    own(site.hall, "Hall");
    openCarousel();
    tap("btn_settings");
    // openSettings() allows only 4 s, too few here, where the wait ends without an answer from the
    // camera.
    ASSERT_TRUE(within(13s, [this] { return !shows("busyIndicator"); }));
    type("tin_name", "Hall");
    tap("buttonApply");
    EXPECT_TRUE(shows(text("zumrak.form.errors.cam.name.duplicate")));
    type("tin_name", "Lodge");
    tap("buttonApply");
    ASSERT_TRUE(reaches<CamView>());
    // By the alphabet the camera moves from before "Hall" to behind it. The carousel must still
    // stand on it and not on its neighbour.
    EXPECT_EQ(active<CamView>()->deviceName(), "Lodge");
}

TEST_F(CameraSettings, TourOfACameraOutOfReach)
{
    startWith(site.hall, 180);
    setReachable(site.hall, false);
    tap("btn_settings");
    tourStop("camera-settings-loading");
    // Neither a tap on Apply during the wait nor a signal that belongs to no write may store the
    // form, which the camera has not filled yet. Otherwise the rotation of 180 would be lost.
    tap("buttonApply");
    emit IPCamEngine::getInstance()->parametersApplied();
    EXPECT_EQ(record().rotation(), 180);
    // Still waiting after 36 s, and given up one second later.
    pass(36s);
    EXPECT_TRUE(active<CamSettingsView>());
    pass(1s);
    ASSERT_TRUE(shows(text("views.cam.UnableToConnectToDeviceView.read")));
    EXPECT_EQ(item("notice")->property("lit"), QVariant(false)) << "the camera's status light is dark";
    // Both labels fit beside each other also on a small phone.
    EXPECT_FALSE(item("btn_close")->property("hideLabel").toBool()
                 || item("btn_retry")->property("hideLabel").toBool());
    EXPECT_TRUE(triesAgain("btn_retry"));
    tourStop("camera-unreachable");

    // Going back to the settings asks the camera again, so the same failure has to come a second
    // time.
    back();
    ASSERT_TRUE(active<CamSettingsView>());
    ASSERT_TRUE(reaches<UnableToConnectToDeviceView>(38s));
    tap("btn_close");
    EXPECT_TRUE(active<CamView>());
    EXPECT_EQ(site.hall.writes, 0);
}

TEST_F(CameraSettings, ASecondTryCarriesTheNewPasswordAndTheReset)
{
    startWith(site.hall);
    openSettings();
    tap("led");
    type("tin_userPassword", "second-try");
    // Cut off before Apply, so the first try never reaches the camera and everything found there
    // later was carried by the second.
    setReachable(site.hall, false);
    tap("buttonApply");
    retryAfterFailure(site.hall);
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_TRUE(site.hall.memory.isLedOff());
    EXPECT_EQ(site.hall.password(), "second-try");
    EXPECT_EQ(record().password(), "second-try");

    openSettings();
    // The tap only asks for the reset; Apply sends it. The status light, switched off in the first
    // half, shows by coming back on that the reset survived the failed try.
    tap("btn_reset");
    setReachable(site.hall, false);
    tap("buttonApply");
    retryAfterFailure(site.hall);
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_FALSE(site.hall.memory.isLedOff());
}

TEST_F(CameraSettings, AWriteThatIsNeverConfirmedSaysSo)
{
    startWith(site.hall);
    openSettings();
    tap("led");
    // Connected after the form has been read, so it fires on the first block that follows Apply.
    // From then on the camera is silent, and the write may have arrived but cannot be confirmed.
    QObject::connect(
        IPCamEngine::getInstance(), &IPCamEngine::devParamReceived, &home, [this] { setReachable(site.hall, false); },
        Qt::SingleShotConnection);
    tap("buttonApply");
    pass(5s);
    EXPECT_TRUE(shows("busyIndicator"));
    retryAfterFailure(site.hall);
    ASSERT_TRUE(reaches<CamView>());
    // The retry has to send the state that the user chose. Flipping the switch once more could
    // turn the light on again.
    EXPECT_TRUE(site.hall.memory.isLedOff());
}

TEST_F(CameraSettings, AWrongPasswordIsAskedForHereToo)
{
    startWith(site.hall);
    site.hall.setPassword("changed-elsewhere");
    tap("btn_settings");
    ASSERT_TRUE(reaches<WrongPasswordView>(20s));
    type(site.hall.password());
    tap("buttonApply");
    EXPECT_TRUE(within(1s, [this] { return active<CamSettingsView>() && !shows("busyIndicator"); }));
}

TEST_F(CameraSettings, TourOfResettingAndRemoving)
{
    // Set before the start, so that each value the reset must restore differs from it beforehand.
    site.hall.memory.bytes[42] = 0x40; // mirrored
    site.hall.memory.bytes[45] = 0x20; // small, outdoors
    startWith(site.hall, 90);
    openSettings();
    tapIntoQuestionAbout("btn_reset", "Reset");
    EXPECT_EQ(item("picture")->property("lit"), QVariant(true)) << "the camera has just answered";
    tourStop("camera-reset");
    tap("buttonCancel");
    pass(1s);
    // Both are counts, so a sum of zero means that there was neither a write nor a reset.
    EXPECT_EQ(site.hall.writes + site.hall.resets, 0);

    tap("btn_reset");
    tap("buttonApply");
    ASSERT_TRUE(reaches<CamView>());
    const sim::CameraMemory &memory = site.hall.memory;
    EXPECT_TRUE(!memory.picture().mirrored && !memory.isOutdoor() && memory.isNightMode());
    EXPECT_EQ(memory.picture().size, QSize(640, 480));
    syncWithCloud();
    // The camera does not keep the rotation, so the reset has to set it back from 90 in the
    // account as well.
    EXPECT_EQ(home.cloudCameras.named("Porch")["rotation"].toString(), "0");

    tapIntoQuestionAbout("btn_remove", "Remove");
    EXPECT_EQ(item("picture")->property("lit"), QVariant(true));
    tourStop("camera-remove");
    back();
    tap("btn_remove");
    tap("buttonApply");
    EXPECT_TRUE(shows("noCameras"));
    syncWithCloud();
    EXPECT_THAT(home.cloudCameras.names(), IsEmpty());
}

TEST_F(CameraSettings, TheTabKeyFollowsTheFormAndEnterNeverResets)
{
    startWith(site.hall);
    tabTo("btn_settings");
    key(Qt::Key_Return);
    ASSERT_TRUE(within(4s, [this] { return active<CamSettingsView>() && !active<CamSettingsView>()->waiting(); }));
    const QStringList stops{"tin_name",       "sld_quality", "tin_userPassword", "outdoor", "improveContrast", "led",
                            "orientationBar", "irBar",       "btn_reset"};
    QStringList reached;
    // As many presses as there are stops. If a row of choices took two presses, it would be listed
    // twice and the last stop would be missed.
    for (int stop = 0; stop < stops.size(); ++stop) {
        key(Qt::Key_Tab);
        for (const QString &name : stops) {
            if (hasFocus(name))
                reached << name;
        }
    }
    EXPECT_EQ(reached, stops) << "in the order in which they stand, each row of choices once";

    // The arrow keys choose within a row.
    tabTo("orientationBar");
    ASSERT_TRUE(hasFocus("CamOrientation1"));
    key(Qt::Key_Right);
    EXPECT_TRUE(hasFocus("CamOrientation2") && item("CamOrientation2")->property("checked").toBool());
    key(Qt::Key_Left);
    EXPECT_TRUE(hasFocus("CamOrientation1") && item("CamOrientation1")->property("checked").toBool());
    key(Qt::Key_Right);
    tourStop("camera-settings-focus");

    tabTo("btn_reset");
    key(Qt::Key_Return);
    ASSERT_TRUE(shows("buttonApply") && !shows("btn_reset"));
    // Neither Enter on the fresh question nor Enter on its Apply button may reset the camera.
    key(Qt::Key_Return);
    tabTo("buttonApply");
    key(Qt::Key_Return);
    pass(1s);
    EXPECT_EQ(site.hall.resets, 0);
    // The screen made anew asks the camera again, and its form waits for the answer.
    site.hall.setFault(sim::Fault::Slow);
    key(Qt::Key_Escape);
    // The request went out with Escape, while the camera was slow, so healing it here does not
    // hurry that answer.
    site.hall.setFault(sim::Fault::None);
    ASSERT_TRUE(active<CamSettingsView>() && active<CamSettingsView>()->waiting());
    ASSERT_TRUE(within(10s, [this] { return !active<CamSettingsView>()->waiting(); }));
    EXPECT_TRUE(hasFocus("btn_reset")) << "back where the user was";
    EXPECT_TRUE(item("CamOrientation2")->property("checked").toBool()) << "the choice outlives the question";
}

TEST_F(CameraSettings, WhatWasChangedOutlivesTheResetQuestionAndTheCamerasAnswer)
{
    startWith(site.hall);
    openSettings();
    type("tin_name", "Front door");
    tap("led");
    type("tin_userPassword", "kept-while-asked");
    tap("btn_reset");
    // Cancel makes the form anew and reads the camera again. Waiting for that block matters,
    // because it is what could overwrite the name, the switch and the password typed before.
    const QSignalSpy blocks(IPCamEngine::getInstance(), &IPCamEngine::devParamReceived);
    tap("buttonCancel");
    ASSERT_TRUE(active<CamSettingsView>());
    ASSERT_TRUE(within(4s, [&] { return !blocks.isEmpty() && !shows("busyIndicator"); })) << "read again";
    EXPECT_EQ(textOf("tin_name"), "Front door");
    EXPECT_FALSE(active<CamSettingsView>()->findChild<CamSettingsForm *>()->led->isSelected());

    tap("buttonApply");
    ASSERT_TRUE(reaches<CamView>());
    EXPECT_TRUE(site.hall.memory.isLedOff());
    EXPECT_EQ(site.hall.password(), "kept-while-asked");
    EXPECT_EQ(active<CamView>()->deviceName(), "Front door");
}

TEST_F(CameraSettings, AResetThatIsAnsweredByAPictureSendsTheResetCommandAndShowsWhatTheCameraHasThen)
{
    startWith(site.hall);
    openSettings();
    tap("led");
    tap("btn_reset");
    // As after a reload of the store. The camera still knows this client, and so sends no block with a login.
    record().setIp({});
    tap("buttonApply");
    pass(100ms);
    // Within 100 ms the camera has counted two resets, and the form stays open because it is still
    // waiting for the settings.
    EXPECT_EQ(site.hall.resets, 2);
    EXPECT_TRUE(active<CamSettingsView>());
    // Created only now, so that it counts blocks from after the reset. The form must take its
    // values from them and drop the switch tapped earlier, unlike after Cancel.
    const QSignalSpy blocks(IPCamEngine::getInstance(), &IPCamEngine::devParamReceived);
    ASSERT_TRUE(within(8s, [&] { return !blocks.isEmpty() && !shows("busyIndicator"); }));
    EXPECT_FALSE(site.hall.memory.isLedOff());
    EXPECT_TRUE(active<CamSettingsView>()->findChild<CamSettingsForm *>()->led->isSelected())
        << "the switch is reset too";
}

TEST_F(CameraSettings, TheCamerasLeaveWithTheirAccountAndComeBackWithIt)
{
    startWith(site.hall);
    tap("btn_start");
    ASSERT_TRUE(reaches<tile::HomeView>());
    signOut();
    // Signing out has to empty the store on the device too; what appears after signing in again,
    // password included, can then only come from the account.
    EXPECT_THAT(manager().persistentDevices(), IsEmpty());
    signIn();
    ASSERT_SOON(!manager().devices().isEmpty());
    EXPECT_EQ(record().password(), site.hall.password());
}

} // namespace
