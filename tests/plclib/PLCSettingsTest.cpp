/*
 * Drives the settings screen of one adapter against a simulated powerline network and compares
 * what the user can see and tap with what the adapters can do and answer. Each test except the
 * layout one calls prepare(), because record() looks an adapter up by its address in the list that
 * the search fills. What a test changes in the network before prepare() is there to be discovered,
 * and what it changes later meets a running manager.
 */
#include "plclib/views/PLCSettings.h"

#include "PowerlineScreenTest.h"

using namespace plclib;
using testing::ElementsAre;

namespace {

class PLCSettingsTest : public test::PowerlineScreenTest
{
public:
    /// What the screen lets the user do with the adapter.
    QString offersFor(const sim::Adapter &adapter)
    {
        show<PLCSettings>(record(adapter));
        QStringList offers;
        // The rename field counts when it is enabled, while a button must be both shown and
        // enabled. The order of these checks fixes the order of the words in the expected texts.
        if (isEnabled("tin_rename"))
            offers << "rename";
        for (const char *button : {"button_reset", "button_remove", "guestButton", "webConfigButton"}) {
            if (shows(button) && isEnabled(button))
                offers << button;
        }
        back();
        return offers.join(u' ');
    }

    void renameStudy()
    {
        show<PLCSettings>(record(network.study));
        type("tin_rename", "Attic");
        tap("Apply");
    }

    bool isBusy() { return shows("busyIndicator"); }
};

TEST_F(PLCSettingsTest, OffersOnlyWhatTheAdapterCanDo)
{
    network.study.model = "7190";
    // The new value is built before it is assigned, so the old address can still be read here.
    // Fields that are not named go back to their defaults.
    network.spare = {.mac = network.spare.mac, .name = "Camera", .model = "7290"};
    prepare();
    EXPECT_EQ(offersFor(network.hallway), "rename button_reset webConfigButton");
    EXPECT_EQ(offersFor(network.livingRoom), "rename button_reset button_remove guestButton webConfigButton");
    EXPECT_EQ(offersFor(network.study), "button_reset button_remove");
    EXPECT_EQ(offersFor(network.workshop), "button_remove");
    EXPECT_EQ(offersFor(network.spare), "rename button_reset button_remove");
}

TEST_F(PLCSettingsTest, TheFaultyFirmwareLocksACamerasAdapter)
{
    network.hallway.firmwareDate = "2012-08-27";
    network.spare = {.mac = network.spare.mac, .name = "Camera", .model = "7290"};
    prepare();
    // The date was set on the hallway adapter, yet it is the spare that loses all its offers,
    // renaming included, while the study keeps its three.
    EXPECT_EQ(offersFor(network.spare), "");
    EXPECT_EQ(offersFor(network.study), "rename button_reset button_remove");
}

TEST_F(PLCSettingsTest, AnUnchangedNameIsNotSent)
{
    prepare();
    show<PLCSettings>(record(network.study));
    EXPECT_FALSE(isEnabled("Apply"));
    type("tin_rename", "Study");
    tap("Apply");
    EXPECT_FALSE(isEnabled("Apply") || isBusy());
    EXPECT_EQ(log.count("UserString"), 0);
}

TEST_F(PLCSettingsTest, ARefusedNameIsShownOnTheFieldAndCanBeTriedAgain)
{
    prepare();
    network.hallwayHost.refusesChanges = true;
    renameStudy();
    ASSERT_SOON(shows(text("errors.Local.Device.Config.UserString")));
    network.hallwayHost.refusesChanges = false;
    tap("Apply");
    ASSERT_SOON(isPopped());
    EXPECT_EQ(network.study.name, "Attic");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PLCSettingsTest, SilenceEndsARenameButDisturbsNothingElse)
{
    prepare();
    network.hallwayHost.setFault(sim::Fault::Silent);
    network.livingRoomHost.setFault(sim::Fault::Silent);
    show<PLCSettings>(record(network.livingRoom));
    clock.advance(10s);
    ASSERT_EQ(errors.size(), 1);
    // No rename was under way during the ten seconds, so the error is recorded but must leave no
    // message on this screen.
    EXPECT_FALSE(isEnabled("Apply") || shows(text("views.PLC.PLCSettings.noAnswer")));

    renameStudy();
    EXPECT_TRUE(shows(text("views.PLC.PLCSettings.noAnswer")) && isEnabled("Apply"));
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PLCSettingsTest, LateRefusalsOfOtherCommandsGoToTheErrorScreen)
{
    prepare();
    network.hallwayHost.refusesChanges = true;
    show<PLCSettings>(record(network.study));
    manager()->factoryReset(record(network.study));
    ASSERT_SOON(reports.size() == 1);
    manager()->leaveAVLN(record(network.study));
    ASSERT_SOON(reports.size() == 2);
    manager()->factoryResetNetwork();
    ASSERT_SOON(reports.size() == 3);
    // Each command waited for its report before the next one was sent, so the order of the texts
    // is certain.
    EXPECT_THAT(reports,
                ElementsAre(text("errors.Local.Device.Commands.FactoryReset"),
                            text("errors.Remote.Device.Commands.LeaveAVLN"), text("error.zcloud.gateway.unreachable")));
}

TEST_F(PLCSettingsTest, DataRatesAreColouredByQualityAndAskedForEveryMinute)
{
    prepare();
    show<PLCSettings>(record(network.livingRoom));
    tap("dataRateButton");
    ASSERT_SOON(shows("412 Mbit/s"));
    const auto rows = [this] {
        QStringList rows;
        for (QQuickItem *row : findAll("dataRate"))
            rows << texts(row).join(u' ') + ' ' + row->property("dataColor").value<QColor>().name();
        return rows;
    };
    // A missing rate comes in two colours: grey for the living room, whose settings are open, and
    // the colour of the 412 rate for the workshop.
    EXPECT_THAT(rows(), ElementsAre("Hallway 412 Mbit/s #009245", "Living room No rate #4b4b4b",
                                    "Study 34 Mbit/s #ff921e", "Workshop No rate #009245"));

    network.study.rate = 19;
    clock.advance(60s);
    ASSERT_SOON(rows().contains("Study 19 Mbit/s #ff0000"));
    tap("Close");
    clock.advance(60s);
    // Two minutes have passed but the count is one: the first minute brought the refresh that
    // turned 34 into 19, and the second ran after Close.
    EXPECT_EQ(log.count("Refreshing datarates"), 1);
}

TEST_F(PLCSettingsTest, TheBlocksStandInOneColumnOnlyOnAPhone)
{
    for (const QString device : {"android-phone", "ios-tablet"}) {
        useDevice(device);
        show<PLCSettings>(PLCData::create());
        // On the tablet the actions end to the left of where the rename field begins. On the phone
        // the same comparison must be false.
        EXPECT_EQ(placeOf("plc_actions").right() < placeOf("tin_rename").left(), device == "ios-tablet");
    }
}

} // namespace
