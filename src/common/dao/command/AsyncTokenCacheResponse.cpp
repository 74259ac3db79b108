#include "common/dao/command/AsyncTokenCacheResponse.h"

namespace common {

Token AsyncTokenCacheResponse::create(const QVariant &message)
{
    return std::make_shared<AsyncTokenCacheResponse>(message);
}

Token AsyncTokenCacheResponse::succeeded(const QVariant &result)
{
    Token token = create();
    token->applyResult({result});
    return token;
}

Token AsyncTokenCacheResponse::failed(const Fault &fault)
{
    Token token = create();
    token->applyFault({fault});
    return token;
}

void AsyncTokenCacheResponse::addResponder(Responder responder)
{
    if (!_faultEvent && !_resultEvent) {
        AsyncToken::addResponder(std::move(responder));
        return;
    }
    // Through a token of its own, so that a handler that throws fares as it would have in time.
    const Token replay = std::make_shared<AsyncToken>(message());
    const auto resultEvent = _resultEvent;
    if (_faultEvent) {
        replay->addResponder(responder);
        replay->applyFault(*_faultEvent);
    }
    if (resultEvent) {
        replay->addResponder(responder);
        replay->applyResult(*resultEvent);
    }
}

} // namespace common
