// Runs steps side by side and completes when all have answered.
#pragma once

#include "common/dao/AsyncToken.h"

namespace common {

/// Serves one run, which goes on after this object is gone. A step that answers no token counts as done. The run ends
/// with the fault that came last, if there was one.
class ParallelCommand
{
public:
    /// The message comes back with the outcome.
    explicit ParallelCommand(const QVariant &message = {});

    /// Calls all steps before it returns. The token replays its outcome.
    Token excecuteArray(const Steps &steps);

    template <typename... Functions>
    Token excecute(Functions... steps)
    {
        return excecuteArray({Step(std::move(steps))...});
    }

private:
    Token _token;
};

} // namespace common
