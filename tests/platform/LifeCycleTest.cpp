/*
 * Drives a real window with synthetic keys, clicks and state changes, and observes what the
 * LifeCycle singleton signals for it. The fixture shows the window and has it followed before each
 * test. The last test checks which addresses are passed on to the browser.
 */
#include "platform/LifeCycle.h"

#include "platform/SystemBrowser.h"
#include "support/Fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using platform::LifeCycle;

namespace {

struct LifeCycleTest : test::Fixture
{
    LifeCycleTest()
    {
        window.show();
        lifeCycle->follow(&window);
    }

    QWindow window;
    LifeCycle *lifeCycle = LifeCycle::getInstance();
};

TEST_F(LifeCycleTest, MinimisingDeactivatesButLosingTheFocusDoesNot)
{
    QWindow other;
    other.show();
    other.requestActivate();
    // Another window of the same program now has the focus, which must not count as leaving it.
    ASSERT_SOON(other.isActive());
    EXPECT_TRUE(lifeCycle->isActive());

    QSignalSpy activated(lifeCycle, &LifeCycle::activated);
    window.showMinimized();
    // The minimising has to be noticed before the window is restored, or there would be no change
    // back to active to count.
    ASSERT_SOON(!lifeCycle->isActive());
    window.showNormal();
    ASSERT_SOON(activated.count() == 1);
}

TEST_F(LifeCycleTest, BackHasFourFormsOfWhichEscapeIsTold)
{
    QSignalSpy back(lifeCycle, &LifeCycle::backRequested);
    // Neither a plain Left nor Escape with Shift is a request to go back.
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(back.count(), 0);
    QTest::keyClick(&window, Qt::Key_Back);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    QTest::mouseClick(&window, Qt::BackButton);
    QList<LifeCycle::BackKey> keys;
    for (const QList<QVariant> &request : back)
        keys << request[0].value<LifeCycle::BackKey>();
    using enum LifeCycle::BackKey;
    // Escape is reported as itself, while the Back key, Alt+Left and the mouse button all arrive
    // as Back.
    EXPECT_EQ(keys, QList({Back, Escape, Back, Back}));
}

TEST_F(LifeCycleTest, CtrlQQuitsOnlyOnTheDesktop)
{
    QSignalSpy exit(lifeCycle, &LifeCycle::exitRequested);
    QTest::keyClick(&window, Qt::Key_Q);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exit.count(), 1);

    set("device.profile", "android-phone");
    // The new profile applies to a window that is already followed, so the count stays at 1.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exit.count(), 1);
}

TEST_F(LifeCycleTest, OnlyWebAddressesReachTheBrowser)
{
    log.allow("Not opening");
    EXPECT_FALSE(platform::SystemBrowser::open(QUrl("file://host/etc/passwd")));
    EXPECT_TRUE(platform::SystemBrowser::open(QUrl("https://home.example/")));
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl("https://home.example/")));
}

} // namespace
