/*
 * Translates what Qt reports about one followed window, and about the application, into the
 * signals of this class. Nothing arrives before follow() has made the connections and installed
 * the event filter. State changes go through setActive(), which stays silent unless the value
 * differs. Key and mouse events go through eventFilter() to goBack(), where a handler that is set
 * replaces the signal.
 */
#include "platform/LifeCycle.h"

#include "platform/DeviceProfile.h"
#include "platform/ScreenSaver.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace platform {
namespace {

bool isBackKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Back || (key.key() == Qt::Key_Left && key.modifiers() == Qt::AltModifier);
}

// Escape reaches this only when no shortcut of a screen, such as the live view's, has taken it.
bool isEscape(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

bool isQuitKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier && DeviceProfile::current().isDesktop();
}

} // namespace

void LifeCycle::follow(QWindow *window)
{
    // The connection to qGuiApp can outlive the window, hence the QPointer: once the window is
    // gone, minimised is false and the application's state alone decides.
    const auto update = [this, window = QPointer(window)] {
        const Qt::ApplicationState state = QGuiApplication::applicationState();
        const bool minimised = window && window->windowStates().testFlag(Qt::WindowMinimized);
        // An application that is merely inactive, such as one whose window has lost the focus,
        // still counts as active.
        setActive(!minimised && state != Qt::ApplicationSuspended && state != Qt::ApplicationHidden);
    };
    connect(window, &QWindow::windowStateChanged, this, update);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, update);
    window->installEventFilter(this);
}

void LifeCycle::setActive(bool active)
{
    // The new value is stored before the signal goes out, so a slot that asks isActive() gets the
    // new answer.
    if (std::exchange(_active, active) == active)
        return;
    if (active)
        emit activated();
    else
        emit deactivated();
}

void LifeCycle::setKeepAwake(bool keepAwake)
{
    if (std::exchange(_keepAwake, keepAwake) == keepAwake)
        return;
    ScreenSaver::getInstance()->setInhibited(ScreenSaver::Reason::KeepAwake, keepAwake);
    emit keepAwakeChanged(keepAwake);
}

void LifeCycle::goBack(BackKey key)
{
    if (const auto handler = _backHandler) // a copy, since it may take itself away
        handler();
    else
        emit backRequested(key);
}

bool LifeCycle::eventFilter(QObject *, QEvent *event)
{
    if (const auto *key = static_cast<QKeyEvent *>(event);
        event->type() == QEvent::KeyPress && (isBackKey(*key) || isEscape(*key))) {
        // A key that is held down must not run through all screens and out of the application.
        if (!key->isAutoRepeat())
            goBack(isEscape(*key) ? BackKey::Escape : BackKey::Back);
        // A repeated press is swallowed as well; it must not reach the window as an ordinary key.
        return true;
    }
    if (event->type() == QEvent::KeyPress && isQuitKey(*static_cast<QKeyEvent *>(event))) {
        exit();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::BackButton) {
        goBack(BackKey::Back);
        return true;
    }
    return false;
}

} // namespace platform
