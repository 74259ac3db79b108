#include "common/dao/command/Sequence.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"

namespace common {

struct Sequence::Run
{
    QPointer<const QObject> owner;
    bool cancelOnError;
    Steps steps;
    Token token = AsyncTokenCacheResponse::create();
};

Sequence::Sequence(const QObject *owner, bool cancelOnError, Steps steps)
    : _run(std::make_shared<Run>(Run{owner, cancelOnError, std::move(steps)}))
{ }

Steps &Sequence::functions()
{
    return _run->steps;
}

Token Sequence::execute()
{
    const auto run = _run;
    next(run);
    return run->token;
}

void Sequence::next(const std::shared_ptr<Run> &run)
{
    const Token step = run->steps.isEmpty() ? nullptr : run->steps.takeFirst()();
    if (!step) {
        run->token->applyResult();
        return;
    }
    step->addResponder(
        run->owner, [run](const ResultEvent &) { next(run); },
        [run](const FaultEvent &event) { run->cancelOnError ? run->token->applyFault(event) : next(run); });
}

} // namespace common
