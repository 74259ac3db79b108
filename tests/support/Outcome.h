// Records what a token tells its responders.
#pragma once

#include "common/dao/AsyncToken.h"
#include "support/Events.h"

#include <gtest/gtest.h>

namespace test {

class Outcome : public QObject
{
public:
    explicit Outcome(const common::Token &token)
    {
        if (!token) {
            ADD_FAILURE() << "no token";
            return;
        }
        token->addResponder(
            this, [this](const common::ResultEvent &event) { results.append(event); },
            [this](const common::FaultEvent &event) { faults.append(event); });
    }

    bool isSettled() const { return !results.isEmpty() || !faults.isEmpty(); }

    /// Waits for the outcome, and answers "result" or the code of the fault.
    QString wait()
    {
        if (!waitUntil([this] { return isSettled(); }))
            return "no outcome";
        EXPECT_EQ(results.size() + faults.size(), 1);
        return faults.isEmpty() ? "result" : faults.first().fault.code;
    }

    QList<common::ResultEvent> results;
    QList<common::FaultEvent> faults;
};

} // namespace test
