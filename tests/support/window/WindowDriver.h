// Works a real window as a user would: by touch in the phone and tablet profiles, by mouse on the desktop.
#pragma once

#include "support/window/AnimationClock.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace test {

/// Every step first and last lets the window settle(), so a test never waits for a transition or an animation.
/// None of them moves the test's ManualClock.
class WindowDriver
{
public:
    /// An item, or its objectName, its visible text or its accessible name. What is not shown is not found.
    struct Target
    {
        Target(const char *name) : name(QString::fromUtf8(name)) { }
        Target(QString name) : name(std::move(name)) { }
        Target(QQuickItem *item) : item(item) { }

        QString name;
        QQuickItem *item = nullptr;
    };

    enum class Swipe { Left, Right, Up, Down };

    WindowDriver();

    /// Shows and activates the window; from now on the driver works it.
    void attach(QQuickWindow *window);
    QQuickWindow *window() const { return _window; }

    /// Handles the pending events, lays everything out and runs the animations to their end.
    void settle();
    /// While held, animations move only by advanceAnimations(), so that a test can act in the middle of one.
    void holdAnimations(bool held = true) { _animationsHeld = held; }
    void advanceAnimations(std::chrono::milliseconds span);
    /// True when nothing animates and the window draws no frame by itself.
    bool isStill();

    /// Null when nothing of that name is shown. Of several, the one in front.
    QQuickItem *find(const Target &target, QQuickItem *within = nullptr);
    /// All of that name, in the order of the layout.
    QList<QQuickItem *> findAll(const QString &name);
    /// Like find(), but it also pages through long lists, and ends the test when there is no such item.
    QQuickItem *item(const Target &target, QQuickItem *within = nullptr);
    bool shows(const Target &target) { return find(target); }
    /// Whether some shown text contains `part`.
    bool showsText(const QString &part);
    /// Every shown text, in the order of the layout; only those inside `within` when that is given.
    QStringList texts(QQuickItem *within = nullptr);
    /// The text in a field, on a button or of a label.
    QString textOf(const Target &target);
    bool isEnabled(const Target &target) { return item(target)->isEnabled(); }
    bool hasFocus(const Target &target);
    /// Whether the whole item can be seen without scrolling.
    bool isInView(const Target &target);
    /// The item's place in the window.
    QRectF placeOf(const Target &target);

    void scrollIntoView(const Target &target);
    /// These scroll the target into view first.
    void tap(const Target &target);
    void press(const Target &target);
    void longPress(const Target &target);
    /// Replaces the text of a field: taps it, selects all and types.
    void type(const Target &field, const QString &text);
    void swipe(Swipe direction);
    void swipe(const Target &target, Swipe direction);

    void tapAt(QPointF place);
    void pressAt(QPointF place);
    void moveTo(QPointF place);
    void release();
    void drag(QPointF from, QPointF to);
    /// Rests the mouse on the target until the next tap.
    void hover(const Target &target);

    /// These go to whatever has the focus.
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab until the target has the focus; ends the test when the keyboard cannot reach it.
    void tabTo(const Target &target);

    void resize(QSize size);
    /// Turns the device: width and height change places.
    void rotate() { resize(_window->size().transposed()); }

    QImage picture();
    /// Writes `pictures/<name>.png` in the build folder.
    void savePicture(const QString &name) { savePicture(name, picture()); }
    static void savePicture(const QString &name, const QImage &image);

private:
    void drawFrame();
    void swipeAcross(const QRectF &place, Swipe direction);
    QPointF tapPointOf(const Target &target);
    [[noreturn]] void giveUp(const QString &reason);

    AnimationClock _animations;
    QPointer<QQuickWindow> _window;
    QPoint _pointer;
    bool _animationsHeld = false;
};

} // namespace test
