// What the screens share that send one command, wait for its outcome and on success go two screens back.
#pragma once

#include "plclib/zhci/messages/zHCIBaseMessage.h"

#include <QObject>

#include <functional>

namespace ui {
class View;
}

namespace plclib {

/// Cancel leaves the screen. Any error ends the wait and is reported, whichever request it belongs to.
class Confirmation : public QObject
{
    Q_OBJECT

public:
    /// Belongs to the screen, and waits for the success of a `Message`.
    template <typename Message>
    static Confirmation *of(ui::View *screen)
    {
        return new Confirmation(screen, [](const zHCISetMessage &message) { return message.isAnyOf<Message>(); });
    }

    bool isWaiting() const { return _waiting; }
    /// Runs the command, unless the screen is still waiting for the last one.
    void send(const std::function<void()> &command);

signals:
    void waitingChanged(bool waiting);

private:
    Confirmation(ui::View *screen, bool (*isAwaited)(const zHCISetMessage &));

    void setWaiting(bool waiting);

    bool _waiting = false;
};

} // namespace plclib
