// Runs steps one after another, each when the one before has answered.
#pragma once

#include "common/dao/AsyncToken.h"

namespace common {

/// Serves one run, which goes on after this object is gone. A step that answers no token ends the run with a result.
class Sequence
{
public:
    /// No step is called once the owner is gone. With cancelOnError the first fault ends the run and becomes its
    /// outcome; without, faults are passed over.
    Sequence(const QObject *owner, bool cancelOnError, Steps steps = {});

    /// The steps that have not been started.
    Steps &functions();

    /// Calls the first step before it returns. The token replays its outcome.
    Token execute();

private:
    struct Run;
    static void next(const std::shared_ptr<Run> &run);

    std::shared_ptr<Run> _run;
};

} // namespace common
