// What the system tells the application as a whole: foreground and background, the back key, invocations.
#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWindow;

namespace platform {

class LifeCycle : public QObject, public Singleton<LifeCycle>
{
    Q_OBJECT

public:
    /// How the user asked to go back: by the Back key, Alt+Left or the mouse's back button, or by Escape, which
    /// leaves a screen but never the application.
    enum class BackKey { Back, Escape };
    Q_ENUM(BackKey)

    /// From now on the application is in the background while this window is minimised or the system suspends it,
    /// the window's Back key, Escape, Alt+Left and back button are backRequested(), and on the desktop Ctrl+Q is
    /// exitRequested().
    void follow(QWindow *window);

    bool isActive() const { return _active; }
    void setActive(bool active);

    /// Only recorded: Qt Quick draws when something changed, so there is nothing to throttle.
    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }

    bool keepAwake() const { return _keepAwake; }
    void setKeepAwake(bool keepAwake);

    /// For a dialog that covers the screens: while a handler is set, it is called in place of backRequested(), for
    /// Escape too.
    void setBackHandler(std::function<void()> handler) { _backHandler = std::move(handler); }

    void invoke(const QStringList &arguments) { emit invoked(arguments); }
    void exit() { emit exitRequested(); }

signals:
    void activated();
    void deactivated();
    void backRequested(platform::LifeCycle::BackKey key);
    void invoked(const QStringList &arguments);
    void keepAwakeChanged(bool keepAwake);
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend Singleton;
    LifeCycle() = default;

    void goBack(BackKey key);

    bool _active = true;
    bool _keepAwake = false;
    int _frameRate = 60;
    std::function<void()> _backHandler;
};

} // namespace platform
