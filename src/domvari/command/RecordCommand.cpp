#include "domvari/command/RecordCommand.h"

namespace domvari {

common::Token RecordCommand::run(zcloud::ZCloudModel *zcloud, const Call &call, const QObject *record, Fill fill)
{
    auto *command = new RecordCommand(zcloud, call.url, call.type);
    command->setObjectName(call.name);
    command->_record = record;
    command->_fill = std::move(fill);
    command->service()->hideFromLog(call.secret);
    return command->execute();
}

void RecordCommand::onResult(const common::ResultEvent &event)
{
    // A passkey that arrives after the sign-out must not find its way back into the store.
    if (isOvertaken()) {
        event.token.lock()->applyFault({{common::Fault::AUTH_IS_EMPTY, "The account has changed meanwhile"}});
        return;
    }
    const QJsonObject answer = JSONdecode(event.result);
    if (_record)
        _fill(answer);
    BaseZCloudCommand::onResult({answer});
}

} // namespace domvari
