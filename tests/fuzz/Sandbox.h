// What a reader finds around it: an empty storage folder, the hand-moved clock, and a log that nobody reads.
#pragma once

#include "support/ManualClock.h"

#include <QTemporaryDir>

namespace fuzz {

/// Every log line is built, since that reads the input too. A complaint of Qt's about how it is called is a failure.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// Ends all singletons and empties the storage.
    void restart();
    /// Handles events, and lets a little time pass, until the condition holds. It must do so in the end.
    void settle(const std::function<bool()> &condition);

    test::ManualClock clock;

private:
    QTemporaryDir _folder;
    QtMessageHandler _previousHandler;
};

} // namespace fuzz
