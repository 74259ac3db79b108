/*
 * Operates the screens that send a command to an adapter and then wait. The parameterised tests
 * run the same checks on four screens, each starting with its command sent and its answer held
 * back, so a test decides what arrives first. The others cover the password rule, the firmware
 * notice and the guest account, whose screen stays busy for a while after the adapter has
 * confirmed.
 */
#include "PowerlineScreenTest.h"
#include "platform/LifeCycle.h"
#include "plclib/views/GuestAccountView.h"
#include "plclib/views/NetworkFactoryDefaultConfirmationView.h"
#include "plclib/views/PLCFirmwareVersion.h"
#include "plclib/views/RemoveView.h"
#include "plclib/views/ResetView.h"
#include "plclib/views/SecurityView.h"

using namespace plclib;
using testing::ElementsAre;

namespace {

constexpr auto OK = R"({"result": "OK"})";

/// The four screens that send one command and wait for it.
class ConfirmationTest : public test::PowerlineScreenTest, public testing::WithParamInterface<std::string>
{
public:
    void SetUp() override
    {
        prepare();
        holdChanges();
        // Lies beneath the tested screen, so Cancel has a known place to return to. Success goes
        // back past it as well.
        show<PLCFirmwareVersion>(record(network.study));
        if (GetParam() == "Remove") {
            show<RemoveView>(record(network.study));
        } else if (GetParam() == "Reset") {
            show<ResetView>(record(network.study));
        } else if (GetParam() == "NetworkReset") {
            show<NetworkFactoryDefaultConfirmationView>();
        } else {
            show<SecurityView>();
            // Exactly eight characters, the shortest password that is accepted.
            type("tin_userPassword", "8 chars.");
        }
        tap("buttonApply");
        // Each test begins with one command on its way and unanswered.
        ASSERT_SOON(held.size() == 1);
    }

    bool isBusy() { return shows("busyIndicator") && !isEnabled("buttonApply"); }
};

TEST_P(ConfirmationTest, WaitsForItsOwnSuccessAndThenGoesTwoScreensBack)
{
    // Emitted directly because the button is disabled by now; a second apply must not send the
    // command again.
    emit navigator().activeView()->applyClicked();
    // This success belongs to another command. The screen must stay busy until its own answer is
    // released.
    manager()->activateGuestAccount(true, record(network.livingRoom));
    ASSERT_SOON(successes.size() == 1);
    EXPECT_TRUE(isBusy());
    EXPECT_EQ(held.size(), 1);

    answerHeld(OK);
    ASSERT_SOON(isPopped());
}

TEST_P(ConfirmationTest, EveryErrorEndsTheWaitAndAllButHideAreReported)
{
    manager()->getDevices();
    ASSERT_SOON(names().size() == 4);
    // Refreshing the list has ended the wait, but leaves no entry among the reports compared at
    // the end.
    EXPECT_FALSE(isBusy());
    answerHeld(R"({"result": "no"})");
    ASSERT_SOON(reports.size() == 1);

    network.hallwayHost.setFault(sim::Fault::Silent);
    network.livingRoomHost.setFault(sim::Fault::Silent);
    tap("buttonApply");
    EXPECT_TRUE(isBusy());
    // With both adapters silent, the second attempt ends by the 10 s limit.
    clock.advance(10s);
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(reports, ElementsAre(text("errors.plc.notConfirmed"), text(zHCIErrorEvent::ADAPTER_NOT_FOUND)));
}

TEST_P(ConfirmationTest, AfterCancelTheAnswerMovesNothing)
{
    tap("Cancel");
    // The command still succeeds after the screen is gone, and that success must not take the user
    // another screen back.
    answerHeld(OK);
    ASSERT_SOON(successes.size() == 1);
    EXPECT_TRUE(active<PLCFirmwareVersion>());
}

// The value also becomes the test's name, so it has to consist of letters. "Password" is the one
// that falls through to the last branch of SetUp().
INSTANTIATE_TEST_SUITE_P(Screens, ConfirmationTest, testing::Values("Password", "NetworkReset", "Remove", "Reset"),
                         [](const auto &screen) { return screen.param; });

using CommandScreensTest = test::PowerlineScreenTest;

TEST_F(CommandScreensTest, APasswordNeedsEightCharactersAndBlanksCount)
{
    prepare();
    show<SecurityView>();
    // Seven characters with its blanks. " eight  " has eight and must reach the adapter untrimmed.
    type("tin_userPassword", " seven ");
    tap("Apply");
    EXPECT_TRUE(shows(text("popups.plc.Security.label2")) && hasFocus("tin_userPassword"));
    type("tin_userPassword", " eight  ");
    key(Qt::Key_Return);
    ASSERT_SOON(network.study.password == " eight  ");
    EXPECT_EQ(log.count("AVLNPassword"), 1);
}

TEST_F(CommandScreensTest, TheFirmwareNoticeFollowsTheDefaultAdapter)
{
    network.hallway.firmwareDate = "2012-08-27";
    // Leaves the hallway adapter, with its old firmware, as the only one that can become the
    // default.
    network.livingRoomHost.setFault(sim::Fault::Silent);
    show<SecurityView>();
    EXPECT_FALSE(shows("hg_buggedFirmware"));
    start();
    ASSERT_SOON(shows("hg_buggedFirmware"));
    tap("button_reset");
    EXPECT_TRUE(active<NetworkFactoryDefaultConfirmationView>() && shows("hg_buggedFirmware"));
}

TEST_F(CommandScreensTest, GuestValuesAppearAsTheyArriveWithoutUndoingTheSwitch)
{
    prepare();
    show<GuestAccountView>(record(network.livingRoom));
    // Turned before the stored values are requested; when name and password arrive, the switch
    // must stay as the user left it.
    tap("guestSwitch");
    manager()->readGuestAccountInfo(record(network.livingRoom));
    ASSERT_SOON(shows("Maple House guests") && shows("apple-tree-swing"));
    EXPECT_EQ(item("ts")->property("checked"), true);

    tap("guestSwitch");
    record(network.livingRoom)->setGuestAccountActive(true);
    EXPECT_EQ(item("ts")->property("checked"), true);
}

TEST_F(CommandScreensTest, TheRestartWaitCountsFromTheLastSuccessAndEndsOnReturnFromTheBackground)
{
    prepare();
    show<GuestAccountView>(record(network.livingRoom));
    tap("Apply");
    // The wait is still on 24 s after each success. In the second round 48 s have passed since the
    // first success, so it must have started anew.
    for (int count = 1; count <= 2; ++count) {
        ASSERT_SOON(successes.size() == count);
        clock.advance(24s);
        // The hide message does not end this wait, unlike that of the confirmation screens.
        emit manager()->error({zHCIErrorEvent::HIDE});
        EXPECT_TRUE(shows("busyIndicator"));
        EXPECT_FALSE(isEnabled("Apply"));
        EXPECT_TRUE(isEnabled("Cancel"));
        // The user cannot switch again meanwhile, but a second write that the adapter confirms counts all the same.
        if (count == 1)
            manager()->activateGuestAccount(true, record(network.livingRoom));
    }
    // The last second passes in the background, where the screen stays. Becoming active again
    // closes it, without a further tick of the clock.
    platform::LifeCycle::getInstance()->setActive(false);
    common::SuspendTimer::setActivated(false);
    clock.advance(1s);
    EXPECT_FALSE(isPopped());
    platform::LifeCycle::getInstance()->setActive(true);
    EXPECT_TRUE(isPopped());
}

TEST_F(CommandScreensTest, ARefusedGuestSwitchIsReportedAndEndsTheWait)
{
    prepare();
    network.livingRoomHost.refusesChanges = true;
    show<GuestAccountView>(record(network.livingRoom));
    tap("Apply");
    ASSERT_SOON(!reports.isEmpty());
    EXPECT_THAT(reports, ElementsAre(text("errors.AP2.Active")));
    EXPECT_FALSE(shows("busyIndicator"));
}

} // namespace
