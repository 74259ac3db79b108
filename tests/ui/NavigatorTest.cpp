/*
 * Pushes and pops screens on a navigator and checks, from a journal shared by the probes, in what
 * order they are made, added, removed and dropped. One list for several screens is what lets an
 * expectation compare their order. Steps are asked for first and take effect when the stack
 * settles, so a test may ask for several and then look at the outcome. Reading the journal empties
 * it, so an expectation starts where the last reading ended.
 */
#include "support/window/ScreenTest.h"
#include "ui/Probe.h"

using test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Transition;

namespace {

class NavigatorTest : public test::ScreenTest
{
public:
    // Returns a factory and not a screen, since the navigator may have to make the same screen
    // more than once. The reaction runs while the screen is being added to the stage.
    ui::ViewFactory probe(const QString &name, const Probe::Reaction &onAdded = {})
    {
        return ui::viewOf<Probe>(name, &_journal, onAdded);
    }

    /// What has happened since the last call.
    QStringList events()
    {
        settle();
        return std::exchange(_journal, {});
    }

private:
    QStringList _journal;
};

// The covered screen leaves before its successor is made, but is dropped only once the successor
// is complete.
TEST_F(NavigatorTest, ACoveredScreenIsDroppedAndMadeAnewWithItsLastData)
{
    show(probe("A"), "first");
    EXPECT_THAT(events(), ElementsAre("A made", "A added", "A complete", "A active"));
    EXPECT_EQ(active<Probe>()->dataAs<QString>(), "first");
    // Changes the data after the push. The screen made anew on the way back must get "second", so
    // the stack has to keep the latest data and not what was pushed.
    active<Probe>()->setData("second");

    show(probe("B"));
    EXPECT_THAT(events(), ElementsAre("A removed", "B made", "B added", "B complete", "A dropped", "B active"));
    EXPECT_THAT(texts(), ElementsAre("B"));

    back();
    EXPECT_THAT(events(), ElementsAre("B removed", "A made", "A added", "A complete", "B dropped", "A active"));
    EXPECT_EQ(active<Probe>()->dataAs<QString>(), "second");
    EXPECT_THAT(texts(), ElementsAre("A"));
}

TEST_F(NavigatorTest, OnlyAScreenThatAPopUncoversGetsTheReturnObject)
{
    std::optional<ui::ViewReturnObject> returned;
    const auto read = [&](Probe &view) { returned = view.navigator()->poppedViewReturnedObject(); };
    show(probe("A", read));
    EXPECT_FALSE(returned);

    show(probe("B"), {}, "reset");
    Probe *question = active<Probe>();
    // The pop is asked for before the return object is set. That 42 still arrives shows that the
    // object is fetched when the step is carried out.
    question->pop();
    question->returnObject = 42;
    settle();
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->object, 42);
    EXPECT_EQ(returned->context, "reset");

    // C is pushed right after a pop, yet it was pushed and not uncovered, so the object it reads
    // must be empty.
    navigator().popView();
    show(probe("C", read));
    EXPECT_FALSE(returned);
}

TEST_F(NavigatorTest, OfSeveralStepsOnlyTheOutcomeIsMade)
{
    show(probe("A"));
    show(probe("B"));
    events();

    navigator().popView();
    navigator().pushView(probe("C"));
    navigator().pushView(probe("D"));
    // A, C and D make three; the fourth is the screen that already lay at the bottom before the
    // test pushed its own.
    EXPECT_EQ(navigator().length(), 4);
    EXPECT_THAT(events().filter("made"), ElementsAre("D made"));

    // A push that is undone before the stack settles ends at D, which is already on stage, so D
    // must not even be removed and added again.
    navigator().pushView(probe("E"));
    navigator().popView();
    EXPECT_THAT(events(), IsEmpty());

    navigator().popToFirstView();
    // The stack is already down to its first screen here, and popping that one changes nothing:
    // the length stays 1.
    navigator().popView();
    EXPECT_THAT(events(), ElementsAre("D removed", "D dropped"));
    EXPECT_EQ(navigator().length(), 1);
}

TEST_F(NavigatorTest, AScreenThatMovesOnAtOnceIsNeverShown)
{
    show(probe("A"));
    const QSignalSpy transitions(&navigator(), &ui::ViewNavigator::transitionStart);
    // The reaction pushes Target while Router is still being added. Router is completed and
    // dropped without an "active" entry, and the two pushes share one transition.
    show(probe("Router", [this](Probe &view) { view.pushView(probe("Target")); }));

    EXPECT_EQ(transitions.size(), 1);
    EXPECT_THAT(events().filter("Router"),
                ElementsAre("Router made", "Router added", "Router complete", "Router removed", "Router dropped"));
    EXPECT_THAT(texts(), ElementsAre("Target"));
}

TEST_F(NavigatorTest, AScreenOnItsWayOutNeitherMovesTheStackNorHearsWhatItListenedTo)
{
    QObject model;
    int heard = 0;
    show(probe("A"));
    show(probe("B", [&](Probe &view) { view.listen(&model, &QObject::objectNameChanged, [&] { ++heard; }); }));
    // A guarded pointer, because the navigator destroys the screen in its own time; the assertion
    // below ends the test before a null pointer could be used.
    const QPointer<Probe> view = active<Probe>();
    model.setObjectName("on stage");

    // With the animations held, the popped screen stays alive in its transition, so it can still
    // be called.
    holdAnimations();
    view->pop();
    view->pop();
    settle();
    ASSERT_TRUE(view);
    view->pop();
    view->pushView(probe("C"));
    model.setObjectName("leaving");

    // Three screens less one pop. The second pop, the pop after settling and the push all came
    // from a screen on its way out and count for nothing.
    EXPECT_EQ(navigator().length(), 2);
    EXPECT_EQ(heard, 1);
}

TEST_F(NavigatorTest, TransitionsMoveThePagesAndAreAnnounced)
{
    show(probe("A"));
    // Attached after A is shown, so the count starts with the transition to B.
    const QSignalSpy ends(&navigator(), &ui::ViewNavigator::transitionEnd);
    const qreal restingPlace = placeOf("A").x();
    holdAnimations();

    show(probe("B"));
    advanceAnimations(100ms);
    EXPECT_TRUE(navigator().isTransitioning());
    EXPECT_GT(placeOf("B").x(), restingPlace);

    // A further step cuts the running transition short.
    navigator().pushView(probe("C"), {}, {}, Transition::CrossFade);
    settle();
    advanceAnimations(50ms);
    EXPECT_EQ(ends.size(), 1);
    EXPECT_THAT(texts(), ElementsAre("B", "C"));
    // A cross-fade leaves the new page in its place, whereas B was still to the right of it 100 ms
    // into its own transition.
    EXPECT_EQ(placeOf("C").x(), restingPlace);
    advanceAnimations(50ms);
    EXPECT_EQ(ends.size(), 2);

    navigator().popView(Transition::None);
    EXPECT_THAT(texts(), ElementsAre("B"));
    EXPECT_FALSE(navigator().isTransitioning());
}

TEST_F(NavigatorTest, WorksWithoutAWindowAndTakesItsScreenOffTheStageWhenItEnds)
{
    auto stack = std::make_unique<ui::ViewNavigator>();
    stack->pushView(probe("A"));
    EXPECT_THAT(events(), ElementsAre("A made", "A added", "A complete", "A active"));
    // Destroying the navigator must first take its screen off the stage and then drop it, in the
    // same order as a pop.
    stack.reset();
    EXPECT_THAT(events(), ElementsAre("A removed", "A dropped"));
}

} // namespace
