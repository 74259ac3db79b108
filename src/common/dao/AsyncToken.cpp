#include "common/dao/AsyncToken.h"

#include <QLoggingCategory>

namespace common {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.AsyncToken")

template <typename Event>
std::function<void(const Event &)> tiedTo(const QObject *receiver, std::function<void(const Event &)> handler)
{
    return [receiver = QPointer(receiver), handler = std::move(handler)](const Event &event) {
        if (receiver && handler)
            handler(event);
    };
}

} // namespace

void AsyncToken::addResponder(const QObject *receiver, ResultHandler onResult, FaultHandler onFault)
{
    addResponder({tiedTo(receiver, std::move(onResult)), tiedTo(receiver, std::move(onFault))});
}

void AsyncToken::addResponder(Responder responder)
{
    _responders.push_back(std::move(responder));
}

template <typename Event>
void AsyncToken::sign(Event &event)
{
    // Not expired(): an event that is passed on keeps its origin even when that token is gone.
    const std::weak_ptr<AsyncToken> none;
    if (!event.token.owner_before(none) && !none.owner_before(event.token)) {
        event.token = weak_from_this();
        event.message = _message;
    }
}

void AsyncToken::applyResult(ResultEvent event)
{
    const Token alive = shared_from_this(); // a handler may drop the last other reference
    sign(event);
    _result = event.result;
    while (!_responders.empty()) {
        Responder responder = std::move(_responders.front());
        _responders.pop_front();
        try {
            if (responder.onResult)
                responder.onResult(event);
        } catch (const std::exception &exception) {
            qCCritical(lc) << "A result could not be used:" << exception.what();
            _responders.push_front(std::move(responder));
            applyFault({Fault::of(exception)});
            return;
        }
    }
    remember(event);
}

void AsyncToken::applyFault(FaultEvent event)
{
    const Token alive = shared_from_this();
    sign(event);
    while (!_responders.empty()) {
        const Responder responder = std::move(_responders.front());
        _responders.pop_front();
        try {
            if (responder.onFault)
                responder.onFault(event);
        } catch (const std::exception &exception) {
            qCCritical(lc) << "A fault handler has failed:" << exception.what();
        }
    }
    remember(event);
}

} // namespace common
