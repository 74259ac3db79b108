/*
 * Plays random moves on the application's window, step after step, on a desktop and on a phone.
 * Each step draws a weighted move, lets some time pass, notes the screen it has reached and now
 * and then signs in again. The draws come from one generator whose seed is printed with the
 * result, so a run can be repeated with the same dice. Faults set by upsetHome() last until the
 * home is mended, which is why the test mends it before it returns to the dashboard.
 */
#include "endurance/Size.h"
#include "journeys/Household.h"
#include "platform/LifeCycle.h"
#include "support/Isolation.h"
#include "support/Programs.h"
#include "support/window/ItemSearch.h"
#include "ui/engine/Items.h"
#include "zcloud/views/LoginView.h"

#include <QRandomGenerator>

#include <iostream>

namespace {

/// Works the window at random. It looks for crashes, for what the sanitizers report and for complaints of Qt's.
class Monkey : public test::Household, public testing::WithParamInterface<const char *>
{
protected:
    Monkey()
    {
        // Whatever it taps, no program of this machine can be found.
        qputenv("PATH", homeFolder().filePath("bin").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", homeFolder().path().toLocal8Bit());
    }

    void step()
    {
        // The weights must add up to 100, or some rolls would make no move. A roll of 60 becomes 8
        // after tapControl and 3 after tapAnywhere, and falls below zero at back, which is then
        // played.
        const std::pair<int, void (Monkey::*)()> moves[] = {
            {52, &Monkey::tapControl}, {5, &Monkey::tapAnywhere}, {9, &Monkey::back},    {7, &Monkey::typeSomething},
            {4, &Monkey::pressKey},    {5, &Monkey::swipeAround}, {2, &Monkey::turn},    {10, &Monkey::wait},
            {2, &Monkey::hurry},       {3, &Monkey::upsetHome},   {1, &Monkey::lookAway}};
        int roll = _dice.bounded(100);
        for (const auto &[percent, move] : moves) {
            if ((roll -= percent) < 0) {
                (this->*move)();
                break;
            }
        }
        pass(100ms);
        if (const ui::View *view = navigator().activeView())
            screens.insert(view->metaObject()->className());
        // It would never guess the password.
        if (active<zcloud::LoginView>() && _dice.bounded(8) == 0)
            loginModel().login(sim::Cloud::USER_ID, home.cloud.account().password);
    }

    void mendHome()
    {
        test::setNetworkUp(true);
        for (sim::Device *device : home.devices())
            device->setFault(sim::Fault::None);
    }

    // The class names of the views seen so far; as a set it counts a screen once, however often it
    // is visited.
    QSet<QString> screens;

private:
    template <class T>
    T oneOf(const QList<T> &choices)
    {
        return choices[_dice.bounded(int(choices.size()))];
    }

    QPointF anywhere() { return QPoint{_dice.bounded(window()->width()), _dice.bounded(window()->height())}; }

    void tapOneOf(const QByteArrayList &classes)
    {
        QList<QQuickItem *> items = test::shownItems(window()->contentItem());
        // Subclasses match as well, because inherits() looks through the whole chain of base
        // classes.
        items.removeIf([&](const QQuickItem *shown) {
            return !shown->isEnabled()
                   || std::ranges::none_of(classes, [&](const QByteArray &name) { return shown->inherits(name); });
        });
        if (items.isEmpty())
            return;
        // Scrolling and settling run the application, which may delete the item meanwhile; the
        // guarded pointer then becomes null.
        const QPointer target = oneOf(items);
        ui::Items::scrollIntoView(target);
        settle();
        const QPoint place = target ? target->mapToScene(target->boundingRect().center()).toPoint() : QPoint();
        // Points on the window's edge do not count as inside. This also drops the point 0,0 that
        // is used when the item has gone.
        if (QRect(QPoint(), window()->size()).contains(place, true))
            tapAt(place);
    }

    void tapControl() { tapOneOf({"QQuickAbstractButton", "QQuickMouseArea", "QQuickSlider"}); }
    void tapAnywhere() { tapAt(anywhere()); }
    void swipeAround()
    {
        std::apply([this](auto... ends) { drag(ends...); }, std::array{anywhere(), anywhere()});
    }
    // Values listed twice are drawn twice as often: 1 s and 3 s each have two chances in seven.
    void wait() { pass(oneOf<std::chrono::milliseconds>({300ms, 1s, 1s, 3s, 3s, 10s, 40s})); }
    void back() { Household::back(); }

    void turn()
    {
        if (!window()->windowStates().testFlag(Qt::WindowFullScreen))
            rotate();
    }

    void typeSomething()
    {
        const sim::Camera &camera = home.cameras.garden;
        tapOneOf({"QQuickTextInput"});
        // Everything is selected first, so that the new text replaces the old. The camera's and
        // the adapter's real data let some forms be filled in correctly, while the other texts try
        // length, markup and special characters.
        key(Qt::Key_A, Qt::ControlModifier);
        type(oneOf<QString>({"x", "long enough 1", "192.168.0.7", "255.255.255.0", "<b>ä€😀%1{0}\\\"", QString(70, u'W'),
                             "kim@home.example", camera.mac(), camera.password(), home.powerline.spare.securityId}));
    }

    void pressKey()
    {
        key(oneOf<Qt::Key>({Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Down, Qt::Key_Backspace}));
    }

    /// Acts again before the screens have finished sliding.
    void hurry()
    {
        // With the animations held, the three moves are only 40 ms of animation apart. They must
        // be released afterwards, or later steps would go on with them held.
        holdAnimations();
        for (int times = 0; times < 3; ++times) {
            _dice.bounded(3) == 0 ? back() : tapControl();
            advanceAnimations(40ms);
        }
        holdAnimations(false);
    }

    /// Mostly it is mended, or few screens would be reached.
    void upsetHome()
    {
        // Mending first keeps faults from adding up from one call to the next.
        mendHome();
        // Of the eight rolls, 0 cuts the network, 1 gives all devices the same fault, 2 gives it
        // to each with an even chance, and 3 to 7 leave the home mended.
        const int roll = _dice.bounded(8);
        const sim::Fault fault = *sim::faultNamed(oneOf(sim::faultNames()));
        if (roll == 0)
            test::setNetworkUp(false);
        for (sim::Device *device : home.devices()) {
            if (roll == 1 || (roll == 2 && _dice.bounded(2)))
                device->setFault(fault);
        }
    }

    void lookAway()
    {
        platform::LifeCycle::getInstance()->setActive(false);
        wait();
        // Without this the following steps would work an application that believes it is in the
        // background.
        platform::LifeCycle::getInstance()->setActive(true);
    }

    const test::FakeProgram _mailer{homeFolder(), "xdg-email"};
    QRandomGenerator _dice{test::seed()};
};

TEST_P(Monkey, BreaksNothing)
{
    useDevice(GetParam());
    start();
    const int steps = test::sized(10'000, 100);
    for (int done = 1; done <= steps; ++done) {
        step();
        if (done % 500 == 0)
            std::cout << done << " steps" << std::endl;
    }
    mendHome();
    goToDashboard();

    QStringList names = screens.values();
    // A set has no fixed order; sorting makes the lists of two runs comparable.
    names.sort();
    std::cout << names.join(u' ').toStdString() << "\nResult: " << steps << " steps with seed " << test::seed()
              << " on " << GetParam() << " have passed " << names.size() << " screens" << std::endl;
}

// Names within a suite must be unique, and each index but 0 becomes "Phone", so a third device
// needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values("desktop", "android-phone"),
                         [](const auto &info) { return info.index == 0 ? "Desktop" : "Phone"; });

} // namespace
