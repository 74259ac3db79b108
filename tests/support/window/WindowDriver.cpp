/*
 * Works a QQuickWindow with made-up touch, mouse and key events and reads back what its items
 * show. A target is looked up by item(), turned into a point by tapPointOf() and worked by
 * pressAt(), moveTo() and release(), which share the last pointer place. Between the steps
 * settle() asks for frames itself and pushes the animation clock on, so that little real time
 * passes. attach() has to come before any of this. Whatever cannot be done ends in giveUp(), which
 * throws with the texts on show.
 */
#include "support/window/WindowDriver.h"

#include "common/utils/Utils.h"
#include "support/Events.h"
#include "support/window/ItemSearch.h"
#include "ui/engine/Items.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <limits>

using namespace std::chrono_literals;

namespace test {
namespace {

/// Together they outlast every animation but the endless ones.
constexpr auto ANIMATION_STEP = 200ms;
// 12 steps of 200 ms make 2.4 s of animation time; there settle() stops, even if something is
// still running.
constexpr int MAX_ANIMATION_STEPS = 12;
constexpr int DRAG_STEPS = 8;
// The focus goes round in a circle, so without a limit tabTo() would never end for an item outside
// it.
constexpr int MAX_TAB_STOPS = 60;

QPointingDevice *touchScreen()
{
    // Made once and shared by all drivers of the process.
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

bool usesTouch()
{
    return !common::Utils::isDesktop();
}

/// For a form field the input or button in it, for anything else the item itself.
QQuickItem *controlOf(QQuickItem *item)
{
    // An item without such a property yields an invalid QVariant and so a null pointer, which
    // selects the item itself.
    auto *control = item->property("control").value<QQuickItem *>();
    return control ? control : item;
}

QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

/// Handles events for a span of real time, for the few things that Qt times by itself.
void idle(std::chrono::milliseconds span)
{
    // The condition never holds, so this waits for the full span; the result is of no interest.
    std::ignore = waitUntil([] { return false; }, span);
}

} // namespace

WindowDriver::WindowDriver()
{
    // A blinking cursor would make pictures and frame counts depend on the moment.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void WindowDriver::attach(QQuickWindow *window)
{
    // Set before the wait, because giveUp() reads the texts of this window.
    _window = window;
    window->show();
    window->requestActivate();
    if (!waitUntil([window] { return window->isExposed() && window->isActive(); }))
        giveUp("the window did not come up");
    settle();
}

void WindowDriver::drawFrame()
{
    // Pending events go first, so that the frame includes their changes. The request is sent
    // directly instead of waiting for Qt to time it, and the second drain handles what the frame
    // itself set off. Handling events may destroy the window, hence the check in between.
    drainEvents();
    if (_window) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(_window, &request);
        drainEvents();
    }
}

void WindowDriver::settle()
{
    // The frame comes before the loop, since an animation that a pending event starts is not
    // running until then.
    drawFrame();
    for (int step = 0; step < MAX_ANIMATION_STEPS && _animations.isRunning() && !_animationsHeld; ++step)
        advanceAnimations(ANIMATION_STEP);
}

void WindowDriver::advanceAnimations(std::chrono::milliseconds span)
{
    _animations.advanceBy(span);
    drawFrame();
}

bool WindowDriver::isStill()
{
    // A frame that was asked for comes 5 ms later.
    constexpr auto FRAME_WAIT = 30ms;
    // The first wait lets frames that were already asked for go by. Only those swapped during the
    // second 30 ms count, which the window must then have drawn of its own accord.
    settle();
    idle(FRAME_WAIT);
    const QSignalSpy frames(_window, &QQuickWindow::frameSwapped);
    idle(FRAME_WAIT);
    return frames.isEmpty() && !_animations.isRunning();
}

QQuickItem *WindowDriver::find(const Target &target, QQuickItem *within)
{
    settle();
    if (!_window)
        giveUp("no window is shown");
    QQuickItem *root = within ? within : _window->contentItem();
    // A target given as an item has no name. It is returned only while it is shown, so a hidden
    // item counts as not found.
    if (target.name.isEmpty())
        return shownItems(root).contains(target.item) ? target.item : nullptr;
    return itemsNamed(target.name, root).value(0);
}

QList<QQuickItem *> WindowDriver::findAll(const QString &name)
{
    settle();
    const QList<QQuickItem *> found = itemsNamed(name, _window->contentItem());
    // The search yields the items in front first; reversed, they follow the layout.
    return {found.rbegin(), found.rend()};
}

QQuickItem *WindowDriver::item(const Target &target, QQuickItem *within)
{
    if (QQuickItem *found = find(target, within))
        return found;

    // A list makes only the rows that are in sight.
    QList<QQuickItem *> lists = shownItems(within ? within : _window->contentItem());
    lists.removeIf([](const QQuickItem *candidate) { return !candidate->inherits("QQuickItemView"); });
    for (QQuickItem *list : lists) {
        constexpr int CONTAIN = 4; // ListView.Contain
        // The count is read anew for each row, as it may change while the list moves. On a hit the
        // list stays scrolled to that row, and after a miss it stays at its end.
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, CONTAIN));
            if (QQuickItem *found = itemsNamed(target.name, list).value(0))
                return found;
        }
    }
    giveUp(QString("\"%1\" is not shown").arg(target.name));
}

bool WindowDriver::showsText(const QString &part)
{
    return !texts().filter(part).isEmpty();
}

QStringList WindowDriver::texts(QQuickItem *within)
{
    settle();
    QStringList all;
    // The items come front first, so prepending restores the order of the layout.
    for (const QQuickItem *shown : shownItems(within ? within : _window->contentItem()))
        all.prepend(shownText(shown));
    all.removeAll(QString());
    return all;
}

QString WindowDriver::textOf(const Target &target)
{
    // Reads the property itself, so a masked input yields its content here, though shownText()
    // leaves it empty.
    return controlOf(item(target))->property("text").toString();
}

bool WindowDriver::hasFocus(const Target &target)
{
    const QQuickItem *wanted = item(target);
    const QQuickItem *focused = _window->activeFocusItem();
    // Three cases count: the focus is on the item, on something inside it (the input of a form
    // field), or on the button whose label the item is.
    const bool isItsLabel = focused && focused->inherits("QQuickAbstractButton") && focused->isAncestorOf(wanted);
    return focused == wanted || wanted->isAncestorOf(focused) || isItsLabel;
}

bool WindowDriver::isInView(const Target &target)
{
    const QQuickItem *wanted = item(target);
    // Starts with the window and cuts it down by each clipping ancestor. In a window 640 high with
    // a clipping list from y 100 to 400, an item from 380 to 420 is not in view.
    QRectF view(QPointF(), _window->size());
    for (const QQuickItem *around = wanted->parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            view &= sceneRectOf(around);
    }
    return view.contains(sceneRectOf(wanted));
}

QRectF WindowDriver::placeOf(const Target &target)
{
    return sceneRectOf(item(target));
}

void WindowDriver::scrollIntoView(const Target &target)
{
    QQuickItem *wanted = item(target);
    // An item in full view is left alone, so that a tap does not move the page without need.
    if (!isInView(wanted))
        ui::Items::scrollIntoView(wanted);
    settle();
}

QPointF WindowDriver::tapPointOf(const Target &target)
{
    QQuickItem *control = controlOf(item(target));
    // Must come before the place is computed, because scrolling changes it.
    scrollIntoView(control);
    // The label of a check box may hold a link.
    auto *indicator = control->property("indicator").value<QQuickItem *>();
    return sceneRectOf(indicator ? indicator : control).center();
}

void WindowDriver::tap(const Target &target)
{
    tapAt(tapPointOf(target));
}

void WindowDriver::press(const Target &target)
{
    pressAt(tapPointOf(target));
    settle();
}

void WindowDriver::longPress(const Target &target)
{
    const QPointF place = tapPointOf(target);
    QStyleHints *hints = QGuiApplication::styleHints();
    const int usual = hints->mousePressAndHoldInterval();
    // With a limit of 1 ms, 20 ms of real time are enough for the hold to be noticed. The usual
    // value is back before release() settles the window.
    hints->setMousePressAndHoldInterval(1);
    pressAt(place);
    idle(20ms);
    hints->setMousePressAndHoldInterval(usual);
    release();
}

void WindowDriver::type(const Target &field, const QString &text)
{
    tap(field);
    // Or the text and the keys after it would go wherever the focus was.
    if (!hasFocus(field))
        giveUp(QString("a tap on \"%1\" did not give it the focus").arg(field.name));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text);
}

void WindowDriver::swipe(Swipe direction)
{
    swipeAcross(QRectF(QPointF(), _window->size()), direction);
}

void WindowDriver::swipe(const Target &target, Swipe direction)
{
    // Only the part inside the window is swiped, so that a target reaching beyond it does not put
    // the pointer outside.
    swipeAcross(placeOf(target) & QRectF(QPointF(), _window->size()), direction);
}

void WindowDriver::swipeAcross(const QRectF &place, Swipe direction)
{
    settle();
    const bool horizontal = direction == Swipe::Left || direction == Swipe::Right;
    // The pointer covers 60 % of the side, evenly around the centre. Swiping left over a width of
    // 360 gives half = -108, so it goes from x 288 to x 72.
    const qreal share = direction == Swipe::Left || direction == Swipe::Up ? -0.3 : 0.3;
    const QPointF half = share * (horizontal ? QPointF(place.width(), 0) : QPointF(0, place.height()));
    drag(place.center() - half, place.center() + half);
}

void WindowDriver::tapAt(QPointF place)
{
    // Qt times a press and hold in real time: on a busy machine a tap would last long enough to become one, and a
    // text field that is held for so long takes no focus.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int usual = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(std::numeric_limits<int>::max());
    pressAt(place);
    release();
    hints->setMousePressAndHoldInterval(usual);
}

void WindowDriver::pressAt(QPointF place)
{
    // Kept for release(), which takes no place and lifts the pointer where it last was.
    _pointer = place.toPoint();
    // The sequence that touchEvent() returns is sent when it is destroyed, at the end of the
    // statement.
    if (usesTouch())
        QTest::touchEvent(_window.data(), touchScreen()).press(0, _pointer);
    else
        QTest::mousePress(_window, Qt::LeftButton, {}, _pointer);
}

void WindowDriver::moveTo(QPointF place)
{
    _pointer = place.toPoint();
    if (usesTouch())
        QTest::touchEvent(_window.data(), touchScreen()).move(0, _pointer);
    else
        QTest::mouseMove(_window, _pointer);
    // Touch moves are delivered with the next frame.
    drawFrame();
}

void WindowDriver::release()
{
    if (usesTouch()) {
        QTest::touchEvent(_window.data(), touchScreen()).release(0, _pointer);
    } else {
        QTest::mouseRelease(_window, Qt::LeftButton, {}, _pointer);
        // Or whatever comes to lie under the mouse would show as hovered.
        QEvent leave(QEvent::Leave);
        // The click may have closed the window; the QPointer is null then.
        if (_window)
            QCoreApplication::sendEvent(_window, &leave);
    }
    settle();
}

void WindowDriver::drag(QPointF from, QPointF to)
{
    pressAt(from);
    // Equal moves that end exactly on `to`: from x 288 to x 72 each step is -27, so 261, 234 and
    // so on down to 72.
    for (int step = 1; step <= DRAG_STEPS; ++step)
        moveTo(from + (to - from) * step / DRAG_STEPS);
    release();
}

void WindowDriver::hover(const Target &target)
{
    // Uses the mouse in every profile, since a finger cannot hover.
    QTest::mouseMove(_window, tapPointOf(target).toPoint());
    settle();
}

void WindowDriver::type(const QString &text)
{
    settle();
    // Going by code points keeps a character beyond 16 bits, such as an emoji, in one key event
    // instead of two halves. For "a" the key is Key_A, while the text stays "a".
    for (const char32_t character : text.toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, _window, key, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(_window, key, modifiers);
    settle();
}

void WindowDriver::tabTo(const Target &target)
{
    QQuickItem *wanted = item(target);
    // An item that already has the focus needs no key press; otherwise 60 presses are allowed.
    for (int stops = 0; !hasFocus(wanted); ++stops) {
        if (stops == MAX_TAB_STOPS)
            giveUp(QString("the Tab key does not reach \"%1\"").arg(target.name));
        key(Qt::Key_Tab);
    }
}

void WindowDriver::resize(QSize size)
{
    _window->resize(size);
    // The window system may apply the new size later, and the layout is right only once the
    // content item has it.
    if (!waitUntil([&] { return _window->contentItem()->size() == size; }))
        giveUp("the window keeps its size");
    settle();
}

QImage WindowDriver::picture()
{
    settle();
    const auto isLoading = [](const QQuickItem *shown) {
        constexpr int LOADING = 2; // Image.Loading
        return shown->inherits("QQuickImageBase") && shown->property("status").toInt() == LOADING;
    };
    // The shown items are searched again on each try. A picture that never loads fails the test
    // but does not stop it, so the image is still taken.
    EXPECT_TRUE(waitUntil([&] { return std::ranges::none_of(shownItems(_window->contentItem()), isLoading); }));
    // A loaded image may have changed the layout.
    settle();
    return _window->grabWindow();
}

void WindowDriver::savePicture(const QString &name, const QImage &image)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../pictures");
    folder.mkpath(".");
    EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
}

void WindowDriver::giveUp(const QString &reason)
{
    // Without a window there are no texts to read, so the reason stands alone.
    const QString shown = _window ? "; the window shows: " + texts().join(" | ") : QString();
    throw std::runtime_error((reason + shown).toStdString());
}

} // namespace test
