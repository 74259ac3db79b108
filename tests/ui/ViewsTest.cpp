/*
 * Checks what the screens share: layout states, messages, errors, waiting, focus, transitions,
 * swipes, questions and popups. Tests that depend on the kind of input run once with a desktop and
 * once with a phone profile, which the fixture sets before the test shows anything. Whether
 * something is blocked is mostly seen from what does not happen: a signal spy stays empty or the
 * screen is not popped. Such a check is often followed by one in which the same input works, so
 * that it cannot pass merely because the input missed.
 */
#include "support/window/ScreenTest.h"
#include "ui/Probe.h"
#include "ui/example/RenameView.h"
#include "ui/views/BaseView2.h"
#include "ui/views/ViewNoYes.h"

using test::Probe;
using testing::ElementsAre;

namespace {

class ViewsTest : public test::ScreenTest
{
public:
    Probe *showProbe() { return show<Probe>(QString("Probe"), &journal); }

    QStringList journal;
    // Handed by address to the screens that rename it, so it belongs to the fixture and not to a
    // single test.
    example::Lamp lamp;
};

class ViewsOnEachInput : public ViewsTest, public testing::WithParamInterface<const char *>
{
public:
    ViewsOnEachInput() { useDevice(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Devices, ViewsOnEachInput, testing::Values("desktop", "ios-phone"));

// A page with a neighbour on either side; a null factory means that there is none in that
// direction. The title text is far longer than two lines, to see it cut.
struct Page : ui::BaseView2
{
    Page(const ui::ViewFactory &previous, const ui::ViewFactory &next)
    {
        // Set first so that setTitleText() has something to replace: title() is expected to be
        // empty afterwards.
        setTitle("Old title");
        setTitleText(QString("A title that is far too long. ").repeated(20));
        setPreviousView(previous);
        setNextView(next);
    }
};

struct Question : ui::ViewNoYes
{
    // The purpose decides whether Enter may answer the question; without one, it may.
    explicit Question(const QString &purpose = {}) : ViewNoYes(purpose)
    {
        setTitle("Remove camera");
        setDefaultImage("Peekbox.png");
        setDeviceLabel("<b>Garden</b>");
        setInfo("Do you really want to remove this camera? You can add it again later.");
    }
};

TEST_F(ViewsTest, AScreenTakesItsLayoutStateOnceAndItsFormWidthByDevice)
{
    const struct
    {
        const char *profile;
        bool turned;
        const char *state;
        int width;
        int widthAfterTurning;
    } cases[] = {
        {"android-phone", false, "portrait_phone_android", 335, 335},
        {"android-tablet", true, "landscape_tablet_android", 575, 575},
        {"desktop", false, "landscape_desktop_linux", 935, 695},
    };
    for (const auto &row : cases) {
        useDevice(row.profile);
        // The window is turned before the screen is shown, because the screen takes its state from
        // the layout it finds at that moment.
        openTurned(row.turned);
        const Probe *view = showProbe();
        EXPECT_EQ(view->tabletWidth(), row.width) << row.profile;
        rotate();
        EXPECT_EQ(view->tabletWidth(), row.widthAfterTurning) << row.profile;
        // Checked after the rotation: the state is still the one the screen started with, although
        // on the desktop the form width has gone from 935 to 695.
        EXPECT_EQ(view->currentState(), row.state);
        // The tablet is the one row that starts turned, so that flag also serves as the expected
        // answer.
        EXPECT_EQ(view->isInStateGroup("tablet"), row.turned);
    }
}

TEST_F(ViewsTest, HidingTheMessageLeavesTheBusyIndicatorWhichAloneKeepsTheScreenMoving)
{
    Probe *view = showProbe();
    EXPECT_TRUE(isStill());

    view->configureMessageToDisplay(true, "Saving", true);
    EXPECT_TRUE(shows("Saving"));
    // Hides the text alone. The indicator goes on and keeps the screen moving until a message is
    // set without the busy flag.
    view->configureMessageToDisplay(false);
    EXPECT_FALSE(shows("Saving"));
    EXPECT_TRUE(shows("busyIndicator"));
    EXPECT_FALSE(isStill());

    view->configureMessageToDisplay(true, "No connection");
    EXPECT_FALSE(shows("busyIndicator"));
    EXPECT_TRUE(isStill());
}

TEST_F(ViewsTest, AnErrorShowsUntilItIsDismissed)
{
    Probe *view = showProbe();
    view->setErrorString("The gateway cannot be reached.");
    EXPECT_TRUE(isInView("The gateway cannot be reached."));
    tap("dismissError");
    EXPECT_THAT(texts(), ElementsAre("Probe"));
}

TEST_P(ViewsOnEachInput, WaitingBlocksTheContentButLetsTheUserLeave)
{
    auto *view = show<example::RenameView>(&lamp);
    const QSignalSpy flips(view->findChild<ui::ToggleSwitchWithLabel *>(), &ui::FormField::change);

    // A disabled screen blocks its buttons as well, so even Cancel must not pop it.
    view->setEnabled(false);
    tap("Blink when done");
    tap("Cancel");
    EXPECT_TRUE(shows("disabledOverlay"));
    ASSERT_FALSE(isPopped());
    view->setEnabled(true);

    // Waiting differs from being disabled in that Cancel still works.
    view->setWaiting(true);
    tap("Blink when done");
    // Covers both taps on the switch, the one on the disabled screen and the one on the waiting
    // screen.
    EXPECT_TRUE(flips.isEmpty());
    tap("Cancel");
    EXPECT_TRUE(isPopped());
}

TEST_F(ViewsTest, WaitingKeepsTheKeysFromTheContentAndGivesTheFocusBack)
{
    auto *view = show<example::RenameView>(&lamp);
    const QSignalSpy flips(view->findChild<ui::ToggleSwitchWithLabel *>(), &ui::FormField::change);
    view->findChild<ui::ToggleSwitchWithLabel *>()->setFocus();

    // The switch has the focus here, so Space would flip it if the waiting screen let the key
    // through.
    view->setWaiting(true);
    key(Qt::Key_Space);
    EXPECT_TRUE(flips.isEmpty());
    view->setWaiting(false);
    key(Qt::Key_Space);
    EXPECT_EQ(flips.size(), 1);
}

TEST_F(ViewsTest, TheKeysReachNothingUnderTheBusyOverlayAndTheFocusReturnsWhereItWas)
{
    // Two controls of the form and one of the buttons, since the focus has to be taken away and
    // given back for both kinds.
    for (const char *start : {"name", "Blink when done", "Apply"}) {
        SCOPED_TRACE(start);
        auto *view = show<example::RenameView>(&lamp);
        const QSignalSpy flips(view->findChild<ui::ToggleSwitchWithLabel *>(), &ui::FormField::change);
        tabTo(start);
        view->setWaiting(true);
        EXPECT_FALSE(hasFocus("name") || hasFocus("Blink when done"));
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        view->setWaiting(false);
        EXPECT_TRUE(hasFocus(start));

        // A control that the user has gone to meanwhile keeps the focus.
        view->setWaiting(true);
        bool cancelReached = false;
        // Three stops forwards and three back. Space and Return are tried at each of them except
        // Cancel, where they would leave the screen and end the test early.
        for (int stop = 0; stop < 6; ++stop) {
            key(stop < 3 ? Qt::Key_Tab : Qt::Key_Backtab);
            EXPECT_FALSE(hasFocus("name") || hasFocus("Blink when done"));
            if (hasFocus("Cancel")) {
                cancelReached = true;
                continue;
            }
            key(Qt::Key_Space);
            key(Qt::Key_Return);
        }
        EXPECT_TRUE(cancelReached);
        // The user's own move counts for more than the remembered control, so the end of waiting
        // must not take the focus from Cancel.
        tabTo("Cancel");
        view->setWaiting(false);
        EXPECT_TRUE(hasFocus("Cancel"));
        EXPECT_TRUE(flips.isEmpty());
        ASSERT_FALSE(isPopped());
    }
}

TEST_F(ViewsTest, TheFocusLeavesACoverAfterOneRoundWhenWhatHasItIsNoStopOfTheTabKey)
{
    // The scope is the only stop of the Tab key and lies under the cover; the focus goes on to the item inside it,
    // which no round of the Tab key ever comes back to.
    Probe host("Host", &journal);
    QQuickItem *page = showQml(R"(ViewPage {
        FocusScope {
            objectName: "scope"
            width: 200; height: 44
            activeFocusOnTab: true
            Item { objectName: "inside"; anchors.fill: parent; focus: true }
        }
        Item {
            anchors.fill: parent
            Cover { anchors.fill: parent }
        }
    })",
                               {{"host", QVariant::fromValue(static_cast<ui::View *>(&host))}});
    // Both directions are tried, as a search that skips covered items could end in one and go
    // round in the other. With nothing left to stop at, the page itself takes the focus.
    for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
        key(tab);
        EXPECT_FALSE(hasFocus("scope") || hasFocus("inside"));
        EXPECT_TRUE(page->hasActiveFocus());
    }
}

TEST_P(ViewsOnEachInput, TapsDuringATransitionHitNothing)
{
    showProbe();
    holdAnimations();
    const auto *view = show<example::RenameView>(&lamp);
    // The transition still runs at 200 ms, so the tap on Cancel must be lost; after 400 ms the
    // same tap works.
    advanceAnimations(200ms);
    tap("Cancel");
    advanceAnimations(200ms);
    EXPECT_EQ(active<ui::View>(), view);
    tap("Cancel");
    EXPECT_TRUE(active<Probe>());
}

TEST_F(ViewsTest, TheFormIsCentredAndKeepsTheFocusedFieldInSight)
{
    show<example::RenameView>(&lamp);
    EXPECT_EQ(placeOf("name").width(), 560);
    EXPECT_EQ(placeOf("name").center().x(), window()->width() / 2);

    resize({360, 200});
    // In a window only 200 high the form no longer fits, and it has to scroll to the focused field
    // without being asked.
    EXPECT_TRUE(isInView(window()->activeFocusItem()));
    EXPECT_FALSE(isInView("Blink when done"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(isInView("Blink when done"));
    // Page Up scrolls back to the top of the form, from where the Tab key had moved it.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_TRUE(isInView("The name is shown wherever the lamp is listed."));
}

TEST_P(ViewsOnEachInput, SwipesLeadOnlyWhereAScreenIsSet)
{
    const ui::ViewFactory other = ui::viewOf<Probe>(QString("Other"), &journal);
    // With no neighbours set, neither swipe may change the stack.
    const Page *page = show<Page>(nullptr, nullptr);
    swipe(Swipe::Left);
    swipe(Swipe::Right);
    EXPECT_EQ(active<Page>(), page);
    EXPECT_EQ(page->title(), "");
    EXPECT_EQ(item("titleLabel")->property("lineCount"), 2);

    show<Page>(other, other);
    swipe(Swipe::Up);
    // A drag of 30 pixels is too short for a swipe, and the one upwards has the wrong direction,
    // so both leave the three screens in place.
    drag({200, 300}, {170, 300});
    EXPECT_EQ(navigator().length(), 3);

    // The page hands on how long it was shown, in milliseconds, as the data of the next screen;
    // hence the clock is moved before the swipe.
    clock.advance(1500ms);
    swipe(Swipe::Left);
    ASSERT_TRUE(active<Probe>());
    EXPECT_EQ(active<Probe>()->dataAs<int>(), 1500);
    back();

    // The page is looked up again, because a covered page is dropped and made anew. This call
    // pushes the previous screen, so the stack grows to 4.
    active<Page>()->gotoPreviousView();
    EXPECT_EQ(navigator().length(), 4);
    back();
    key(Qt::Key_Right);
    EXPECT_EQ(navigator().length(), 4);
    back();

    // A swipe to the right goes back instead of pushing: the page is popped and the length falls
    // from 3 to 2.
    swipe(Swipe::Right);
    EXPECT_EQ(navigator().length(), 2);
}

TEST_P(ViewsOnEachInput, AQuestionNeedsNoLayoutAndHearsBothAnswers)
{
    const Question *view = show<Question>();
    const QSignalSpy yes(view, &ui::View::applyClicked);
    const QSignalSpy no(view, &ui::View::cancelClicked);
    EXPECT_TRUE(shows("<b>Garden</b>"));
    savePicture(QString("question-") + GetParam());

    // Answering does not close the question, so the same screen can be turned and then answered
    // with No.
    tap("Yes");
    EXPECT_THAT((QList{yes.size(), no.size()}), ElementsAre(1, 0));
    rotate();
    savePicture(QString("question-turned-") + GetParam());
    tabTo("No");
    key(Qt::Key_Return);
    EXPECT_THAT((QList{yes.size(), no.size()}), ElementsAre(1, 1));
}

TEST_F(ViewsTest, EnterNeverAnswersAQuestionAboutWhatCannotBeUndone)
{
    // The purposes that remove or reset must not be answered by Enter; an empty one and Retry may
    // be.
    for (const auto &[purpose, byEnter] : {std::pair{"", true}, {"Retry", true}, {"Remove", false}, {"Reset", false}}) {
        const Question *view = show<Question>(QString(purpose));
        const QSignalSpy yes(view, &ui::View::applyClicked);
        key(Qt::Key_Return);
        EXPECT_EQ(yes.size(), byEnter ? 1 : 0) << purpose << ", as the default button";
        tabTo("buttonApply");
        // Even with the focus on the button, Enter from the keypad must not answer a question that
        // cannot be undone.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(yes.size(), byEnter ? 2 : 0) << purpose << ", under the focus";
        key(Qt::Key_Space);
        // Space works for either kind, so the count ends at 3 where Enter is allowed and at 1
        // where it is not.
        EXPECT_EQ(yes.size(), byEnter ? 3 : 1) << purpose << ", by Space";
    }
}

TEST_P(ViewsOnEachInput, APopupKeepsInputFromWhatLiesBehindIt)
{
    QQuickItem *root = showQml(R"(Item {
        id: root
        property bool asking: true
        property int taps
        FlatButtonSkin { text: "Behind"; onClicked: root.taps++ }
        ModalPopup {
            visible: root.asking
            bottomActionContent: BarNoYes {}
            onApplyClicked: root.asking = false
            Heading { text: "Still watching?" }
            Label { objectName: "question"; text: "The connection runs through a relay. Do you want to keep it?" }
        }
    })");
    // The button lies under the popup, so neither the tap nor Escape may reach it.
    tap("Behind");
    key(Qt::Key_Escape);
    EXPECT_EQ(root->property("taps"), 0);
    savePicture(QString("popup-") + GetParam());
    rotate();
    EXPECT_NEAR(placeOf("question").center().x(), window()->width() / 2.0, 1);

    tabTo("Yes");
    key(Qt::Key_Space);
    EXPECT_FALSE(shows("question"));
    // The same tap now counts once, which shows that it was the popup that held back the first.
    tap("Behind");
    EXPECT_EQ(root->property("taps"), 1);
}

} // namespace
