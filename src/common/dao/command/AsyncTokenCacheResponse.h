// A token that also tells its outcome to the responders that come too late for it.
#pragma once

#include "common/dao/AsyncToken.h"

#include <optional>

namespace common {

class AsyncTokenCacheResponse : public AsyncToken
{
public:
    using AsyncToken::addResponder;
    using AsyncToken::AsyncToken;

    static Token create(const QVariant &message = {});
    // For an operation that knows its outcome at once.
    static Token succeeded(const QVariant &result = {});
    static Token failed(const Fault &fault);

    /// Replays at once what has been applied so far, a fault before a result.
    void addResponder(Responder responder) override;

protected:
    void remember(const ResultEvent &event) override { _resultEvent = event; }
    void remember(const FaultEvent &event) override { _faultEvent = event; }

private:
    std::optional<ResultEvent> _resultEvent;
    std::optional<FaultEvent> _faultEvent;
};

} // namespace common
