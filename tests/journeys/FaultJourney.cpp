/*
 * Repeats everyday operations under each kind of simulated fault and demands one of two endings:
 * the operation works, or the user is told that it has not. A test hands endure() an Operation and
 * names the peers it depends on; endure() picks the devices to strike, and tryDuring() prepares in
 * a sound home, breaks it, performs the step and waits. After a failure the home is healed, and
 * the operation must then work, by itself or at a second try. The tries of a test share one
 * running home, so each preparation has to undo what an earlier one left behind.
 */
#include "ipcam/CamManager.h"
#include "ipcam/views/CamFullScreenView.h"
#include "ipcam/views/CamSettingsView.h"
#include "ipcam/views/CamView.h"
#include "journeys/Household.h"
#include "plclib/PLCManager.h"
#include "plclib/views/PLCView.h"
#include "support/Isolation.h"
#include "zcloud/views/RegistrationDoneView.h"

namespace {

/// Beyond the longest time-out: a cloud that takes a request and never answers is asked five times in 17 minutes.
constexpr auto LONGEST_WAIT = 18min;
// Counted from the moment the trouble is over, and so much shorter than the wait for an error.
constexpr auto LONGEST_RECOVERY = 2min;

/// Each tells the user that something has not worked.
constexpr const char *MESSAGES[] = {
    "error.zcloud.gateway.unreachable",
    "errors.Local.Device.Config.UserString",
    "errors.zcloud.authentication",
    "errors.zcloud.connection",
    "errors.zcloud.refused",
    "views.BaseView.NetworkConnectionRequired",
    "views.DomvariCarousel.failed.cloud",
    "views.DomvariCarousel.lanOnly",
    "views.DomvariItem.connectionTimeout",
    "views.DomvariItem.noInternetConnection",
    "views.PLC.PLCSettings.noAnswer",
    "views.PLC.PLCView.message.ActivateWifi",
    "views.PLC.PLCView.message.AdapterNotFound",
    "views.PLC.PLCView.message.TimeOut",
    "views.cam.AddView.lbl_timeOut",
    "views.cam.AddView.noAnswer",
    "views.cam.CamFullScreenView.offline",
    "views.cam.CamFullScreenView.timeout",
    "views.cam.UnableToConnectToDeviceView.title",
    "views.home.ErrorMessageView.title",
    "views.home.LoginView.offline",
};

/// Whom an operation waits for. Where that is both, each is also tried alone.
enum class Peers { Cloud, Devices, Both };

// The condition must not hold yet when the preparation ends, or a try would pass before anything
// was done. Names from fresh(), counters and states set back serve that purpose.
struct Operation
{
    /// From the dashboard to just before the step that waits, in a sound home.
    std::function<void()> prepare;
    // The only step that runs while the trouble lasts. After a failure it is run once more, unless
    // the operation recovers by itself.
    std::function<void()> perform;
    // Asked over and over during the waits. tryDuring() also requires that the screen is not busy,
    // so the condition need not check that.
    std::function<bool()> hasWorked;
    /// Whether it works again without the user doing anything.
    bool recoversByItself = false;
};

class FaultJourney : public test::Household
{
protected:
    /// Tries the operation with each fault in turn and without a network, and each time again in a sound home.
    void endure(Peers peers, const Operation &operation)
    {
        start();
        const QList<sim::Device *> cloud{&home.cloud, &home.formApi, &home.gateways, &home.push};
        // What remains when the cloud's four servers are taken out, so that either side can be
        // struck alone.
        QList<sim::Device *> devices = home.devices();
        devices.removeIf([&](sim::Device *device) { return cloud.contains(device); });

        for (const QString &name : sim::faultNames()) {
            const sim::Fault fault = *sim::faultNamed(name);
            const auto strike = [&](const QString &whom, const QList<sim::Device *> &struck) {
                tryDuring(name + ": " + whom, operation, [&](bool isOn) {
                    for (sim::Device *device : struck)
                        device->setFault(isOn ? fault : sim::Fault::None);
                });
            };
            // Doubled or reordered packets do not show through TCP, so the cloud is not struck
            // alone with these two. An operation that needs only the cloud skips them altogether,
            // while one that needs both still meets them when everything is struck.
            const bool strikesCloud = fault != sim::Fault::Duplicating && fault != sim::Fault::Reordering;
            if (peers != Peers::Cloud || strikesCloud)
                strike("all", home.devices());
            if (peers == Peers::Both && strikesCloud) {
                strike("the cloud", cloud);
                strike("the devices", devices);
            }
        }
        // Left out where the network cannot be switched.
        if (test::setNetworkUp(true))
            tryDuring("no network", operation, [](bool isOn) { test::setNetworkUp(!isOn); });
    }

    /// Differs from try to try.
    QString fresh(const QString &stem) const { return stem + QString::number(_tries); }

    void fill(const QList<std::pair<const char *, QString>> &fields)
    {
        for (const auto &[field, content] : fields)
            type(field, content);
    }

    void openAdapter(const QString &name)
    {
        openTile("plc");
        turnTo(name);
        tap("btn_config");
        pass(2s);
    }

    void openCamera(const QString &name)
    {
        openTile("cam");
        turnTo(name);
    }

    void openGateway(const QString &name)
    {
        openTile("domvari");
        turnTo(name);
    }

    // A picture on the screen may be an old one standing still, so one must also arrive during the
    // call. Each call therefore takes half a second.
    bool showsNewPictures()
    {
        const QSignalSpy pictures(ipcam::CamManager::getInstance(), &ipcam::CamManager::imageReceived);
        pass(500ms);
        return shows("img") && !pictures.isEmpty();
    }

    bool showsAdapters() { return active<plclib::PLCView>() && shows("adapterName") && !shows("offlineMessage"); }
    static plclib::PLCDataPtr listed(const sim::Adapter &adapter)
    {
        // Looked up by hardware address, which stays the same when the adapter is renamed or
        // reset. The result is false when the adapter is not listed.
        return plclib::PLCManager::getInstance()->devices()->find(adapter.mac);
    }

    const std::function<void()> apply = [this] { tap("buttonApply"); };
    sim::Powerline &mains = home.powerline;
    sim::CameraSite &site = home.cameras;

private:
    void tryDuring(const QString &trouble, const Operation &operation, const std::function<void(bool)> &setTrouble)
    {
        SCOPED_TRACE(trouble.toStdString());
        const auto hasWorked = [&] { return operation.hasWorked() && !isBusy(); };
        // A message counts only once the screen has stopped being busy, since until then the
        // operation may still succeed.
        const auto hasEnded = [&] { return hasWorked() || (showsMessage() && !isBusy()); };

        // The trouble begins after the preparation, so only the step under test meets it.
        prepare(operation);
        setTrouble(true);
        operation.perform();
        EXPECT_TRUE(within(LONGEST_WAIT, hasEnded)) << "it has neither worked nor said why not: " << screen();
        // Has to be read before the trouble ends. Afterwards a late answer could make a failed
        // operation look as if it had worked.
        const bool hasFailed = !hasWorked();
        setTrouble(false);
        if (!hasFailed)
            return;

        // Stands for the user who tries again. It prepares afresh because the failed try may have
        // left any screen open or done half of its work.
        if (!operation.recoversByItself) {
            prepare(operation);
            operation.perform();
        }
        EXPECT_TRUE(within(LONGEST_RECOVERY, hasWorked)) << "it does not work again afterwards: " << screen();
    }

    void prepare(const Operation &operation)
    {
        // Counted before the operation prepares, so fresh("Room ") gives the same name, such as
        // "Room 7", in the preparation and in the check, and another one in the next try.
        ++_tries;
        goToDashboard();
        pass(30s); // for late answers, and for devices that restart
        // A late answer may have opened another screen in the meantime, so the way back is taken
        // twice.
        goToDashboard();
        operation.prepare();
    }

    // Looks for the translated texts anywhere on the screen. An error text that is new to the
    // application has to be added to MESSAGES, or a try that shows it is taken for one that ended
    // without a word.
    bool showsMessage()
    {
        const QString shown = texts().join(u'\n');
        return std::ranges::any_of(MESSAGES, [&](const char *key) { return shown.contains(text(key)); });
    }

    std::string screen() { return (isBusy() ? "(busy) " : "") + texts().join(" | ").simplified().toStdString(); }

    int _tries = 0;
};

TEST_F(FaultJourney, Starting)
{
    endure(Peers::Cloud, {[this] { stop(); }, [this] { launch(); }, [this] { return isOnDashboard(); }});
}

TEST_F(FaultJourney, SigningIn)
{
    const auto prepare = [this] {
        signOut();
        type("password", sim::Cloud::PASSWORD);
    };
    endure(Peers::Cloud, {prepare, apply, [this] { return isOnDashboard(); }});
}

TEST_F(FaultJourney, ChangingThePassword)
{
    const auto prepare = [this] {
        tap("menuButton");
        tap("changePassword");
        fill({{"newPassword", fresh("evening-tide-")}, {"passverify", fresh("evening-tide-")}});
    };
    // The menu alone could mislead, so the cloud's account must hold the password of this very try
    // as well.
    endure(Peers::Cloud, {prepare, apply, [this] {
                              return shows("logout") && home.cloud.account().password == fresh("evening-tide-");
                          }});
}

TEST_F(FaultJourney, Registering)
{
    useDevice("android-phone");
    const auto prepare = [this] {
        signOut();
        tap("register");
        // Each try needs an address of its own, as one from an earlier try may be registered
        // already.
        fill({{"zumrakId", fresh("kim") + "@home.example"},
              {"password", "morning-dew-11"},
              {"passverify", "morning-dew-11"},
              {"firstname", "K"},
              {"lastname", "S"}});
        tap("country");
        tap(text("zumrak.countries.IT"));
        apply();
        scrollIntoView("terms");
        // A tap flips the box, so it is tapped only while it is not ticked. The point lies 12 to
        // the right of the text's lower left corner and 22 above it.
        if (!navigator().activeView()->property("chk_terms").value<QObject *>()->property("selected").toBool())
            tapAt(placeOf("terms").bottomLeft() + QPointF(12, -22));
    };
    endure(Peers::Cloud, {prepare, apply, [this] { return active<zcloud::RegistrationDoneView>() != nullptr; }});
}

TEST_F(FaultJourney, ListingAdapters)
{
    // The adapter gets a new name behind the application's back. Only a list that was really read
    // again can show it; one kept from an earlier try does not count.
    endure(Peers::Devices, {.prepare = [this] { mains.study.name = fresh("Study "); },
                            .perform = [this] { openTile("plc"); },
                            .hasWorked =
                                [this] {
                                    const auto study = listed(mains.study);
                                    return showsAdapters() && study && study->name() == mains.study.name;
                                },
                            .recoversByItself = true});
}

TEST_F(FaultJourney, RenamingAnAdapter)
{
    const auto prepare = [this] {
        openAdapter(mains.study.name);
        type("tin_rename", fresh("Room "));
    };
    endure(Peers::Devices, {prepare, apply, [this] { return showsAdapters() && mains.study.name == fresh("Room "); }});
}

TEST_F(FaultJourney, AddingAnAdapter)
{
    const auto prepare = [this] {
        // An earlier try may have brought the spare adapter into the network; another password
        // takes it out again.
        mains.spare.password = "elsewhere";
        openTile("plc");
        turnTo("Hallway");
        tap("btn_add");
        type("tin", mains.spare.securityId);
    };
    endure(Peers::Devices, {prepare, apply, [this] { return showsAdapters() && listed(mains.spare); }});
}

TEST_F(FaultJourney, RemovingAnAdapter)
{
    const auto prepare = [this] {
        // Puts the adapter back into the home's network, from which an earlier try may have
        // removed it.
        mains.workshop.password = mains.hallway.password;
        openAdapter("Workshop");
        tap("button_remove");
    };
    endure(Peers::Devices, {prepare, apply, [this] { return showsAdapters() && !listed(mains.workshop); }});
}

TEST_F(FaultJourney, ChangingTheNetworkPassword)
{
    const auto prepare = [this] {
        openTile("plc");
        turnTo("Hallway");
        tap("btn_security");
        type("tin_userPassword", fresh("copper wire "));
    };
    endure(Peers::Devices,
           {prepare, apply, [this] { return isOnDashboard() && mains.study.password == fresh("copper wire "); }});
}

TEST_F(FaultJourney, SwitchingTheGuestWifi)
{
    const auto prepare = [this] {
        // The switch flips what it finds, so every try has to start with the guest network off.
        mains.livingRoom.guest->active = false;
        openAdapter("Living room");
        tap("guestButton");
        tap("guestSwitch");
    };
    endure(Peers::Devices, {prepare, apply, [this] { return shows("guestButton") && mains.livingRoom.guest->active; }});
}

TEST_F(FaultJourney, ReadingDataRates)
{
    const auto prepare = [this] {
        openAdapter("Living room");
        // Raised by one after the adapter is open: if the rate was 100, only "101 Mbit/s" counts,
        // which a value read earlier cannot show.
        ++mains.study.rate;
    };
    endure(Peers::Devices, {.prepare = prepare,
                            .perform = [this] { tap("dataRateButton"); },
                            .hasWorked = [this] { return shows(QString("%1 Mbit/s").arg(mains.study.rate)); },
                            .recoversByItself = true});
}

TEST_F(FaultJourney, ResettingAnAdapter)
{
    const auto prepare = [this] {
        // The reset clears the name, and the adapter is looked up by it, so it has to be given
        // back each time.
        mains.study.name = "Study";
        openAdapter("Study");
        tap("button_reset");
    };
    endure(Peers::Devices, {prepare, apply, [this] { return showsAdapters() && mains.study.name.isEmpty(); }});
}

TEST_F(FaultJourney, ResettingTheNetwork)
{
    const auto prepare = [this] {
        mains.hallway.name = "Hallway";
        openTile("plc");
        turnTo("Hallway");
        tap("btn_security");
        tap("button_reset");
    };
    endure(Peers::Devices, {prepare, apply, [this] { return showsAdapters() && mains.hallway.name.isEmpty(); }});
}

TEST_F(FaultJourney, ListingCameras)
{
    endure(Peers::Both, {[] {}, [this] { openTile("cam"); }, [this] { return shows("camPage"); }, true});
}

TEST_F(FaultJourney, AddingACamera)
{
    const auto prepare = [this] {
        auto *cameras = ipcam::CamManager::getInstance();
        // The camera may be listed from the start or from an earlier try, and must go before it
        // can be added.
        cameras->removeDevice(cameras->findDevice(site.garden.deviceId()));
        site.garden.setPassword("my-own-one");
        openCamera("Hall");
        tap("btn_add");
        fill({{"tin_macAddress", site.garden.mac()}, {"tin_password", site.garden.password()}});
    };
    endure(Peers::Both, {prepare, apply, [this] { return active<ipcam::CamView>() && shows("Cam-1"); }});
}

/// For the cameras at home, behind a router and behind the relay.
class CameraFaultJourney : public FaultJourney, public testing::WithParamInterface<const char *>
{ };

TEST_P(CameraFaultJourney, Watching)
{
    endure(Peers::Devices,
           {[this] { openCamera(GetParam()); }, [this] { tap("camPage"); }, [this] { return showsNewPictures(); }});
}

// Here the trouble strikes a view that is already running. The step itself only lets a second
// pass; after that new pictures must arrive or a message must explain their absence.
TEST_P(CameraFaultJourney, GoingOnWatching)
{
    const auto prepare = [this] {
        openCamera(GetParam());
        tap("camPage");
        EXPECT_TRUE(within(20s, [this] { return showsNewPictures(); }));
    };
    endure(Peers::Devices, {prepare, [this] { pass(1s); }, [this] { return showsNewPictures(); }});
}

TEST_P(CameraFaultJourney, ReadingSettings)
{
    // The screen is active before the camera has answered. That it has been filled follows from
    // the check for a busy screen that tryDuring() adds.
    endure(Peers::Devices, {[this] { openCamera(GetParam()); }, [this] { tap("btn_settings"); },
                            [this] { return active<ipcam::CamSettingsView>() != nullptr; }});
}

TEST_P(CameraFaultJourney, WritingSettings)
{
    // Its keys have to match the names with which the suite is instantiated below.
    const sim::Camera &camera =
        *QMap<QString, sim::Camera *>{{"Boat", &site.boat}, {"Cabin", &site.cabin}, {"Hall", &site.hall}}.value(
            GetParam());
    QByteArray expected;
    const auto prepare = [&] {
        openCamera(GetParam());
        tap("btn_settings");
        EXPECT_TRUE(within(30s, [this] { return !isBusy(); }));
        tap("led");
        // Taken anew in each try, after the camera has answered and right before Apply, because a
        // try that worked leaves the bit flipped. The lambdas hold it by reference, so the check
        // sees the latest value.
        expected = camera.memory.bytes;
        expected[41] = char(expected[41] ^ 0x40);
    };
    endure(Peers::Devices,
           {prepare, apply, [&] { return active<ipcam::CamView>() && camera.memory.bytes == expected; }});
}

INSTANTIATE_TEST_SUITE_P(, CameraFaultJourney, testing::Values("Hall", "Cabin", "Boat"),
                         [](const auto &info) { return info.param; });

TEST_F(FaultJourney, WatchingAStream)
{
    endure(Peers::Cloud,
           {[this] { openCamera("Town square"); }, [this] { tap("camPage"); }, [this] { return shows("img"); }});
}

TEST_F(FaultJourney, ListingGateways)
{
    const auto prepare = [this] {
        openTile("domvari");
        pass(5s);
        // Renamed only after the first listing has had its five seconds, so the new names can come
        // from the refresh alone.
        for (auto &record : home.gateways.records)
            record.location["name"] = fresh("House ");
        home.gateways.markChanged();
    };
    endure(Peers::Both, {prepare, [this] { tap("refreshButton"); }, [this] { return shows(fresh("House ")); }});
}

class GatewayFaultJourney : public FaultJourney, public testing::WithParamInterface<const char *>
{ };

TEST_P(GatewayFaultJourney, Opening)
{
    useDevice("desktop");
    const auto prepare = [this] {
        openGateway(GetParam());
        // The notice stands in the way only while this flag is set. It is cleared and agreed to
        // here, so that the step under test leads straight to the browser.
        if (std::exchange(context().domvariModel.obsolete43info, false)) {
            tap("openGateway");
            tap(text("views.ExternalBrowserView.allow"));
            pass(2s);
        }
        // Forgets what the preparation opened, or the check would hold at once.
        browser.opened.clear();
    };
    endure(Peers::Both, {prepare, [this] { tap("openGateway"); }, [this] { return !browser.opened.isEmpty(); }});
}

// Names of their own are needed because those of the gateways contain spaces, which GoogleTest
// does not accept in the name of a test.
INSTANTIATE_TEST_SUITE_P(, GatewayFaultJourney, testing::Values("Town house", "Lake cabin"),
                         [](const auto &info) { return info.index == 0 ? "AtHome" : "Away"; });

TEST_F(FaultJourney, ChangingGatewaySettings)
{
    qsizetype writes = 0;
    const auto prepare = [&] {
        openGateway("Town house");
        EXPECT_TRUE(within(1min, [this] { return shows(text("views.DomvariItem.local")); }));
        tap("editButton");
        EXPECT_TRUE(isEnabled("statusLEDs"));
        tap(text("views.DomvariSettings.externalAccess"));
        tap(text("views.DomvariSettings.statusLEDs"));
        // Remembers how many writes there were before this one, so that those of earlier tries are
        // not counted.
        writes = home.gateways.local.writes.size();
    };
    // A gateway that takes a new address never answers, so silence after a write counts as its consent.
    const sim::Gateway &gateway = home.gateways.local;
    // Silence counts only while the fault is on. When the home is sound again, a second try needs
    // a write that the gateway has really recorded.
    const auto isWritten = [&] { return gateway.writes.size() > writes || gateway.has(sim::Fault::Silent); };
    endure(Peers::Both, {prepare, apply, [&] { return shows("editButton") && isWritten(); }});
}

} // namespace
