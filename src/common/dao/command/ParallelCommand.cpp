#include "common/dao/command/ParallelCommand.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"

namespace common {
namespace {

struct Group
{
    Token token;
    qsizetype open;
    std::optional<Fault> lastFault;

    void closeOne()
    {
        if (--open == 0)
            lastFault ? token->applyFault({*lastFault}) : token->applyResult();
    }
};

} // namespace

ParallelCommand::ParallelCommand(const QVariant &message) : _token(AsyncTokenCacheResponse::create(message)) { }

Token ParallelCommand::excecuteArray(const Steps &steps)
{
    // The loop counts as one more step, so that a group without any completes too.
    const auto group = std::make_shared<Group>(Group{_token, steps.size() + 1});
    for (const Step &step : steps) {
        if (const Token token = step()) {
            token->addResponder({[group](const ResultEvent &) { group->closeOne(); },
                                 [group](const FaultEvent &event) {
                                     group->lastFault = event.fault;
                                     group->closeOne();
                                 }});
        } else {
            group->closeOne();
        }
    }
    group->closeOne();
    return group->token;
}

} // namespace common
