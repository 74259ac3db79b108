#include "domvari/dao/SessionDAO.h"

#include "domvari/command/RecordCommand.h"
#include "domvari/model/SessionModel.h"

using common::Token;
using enum zcloud::CommandType;

namespace domvari {
namespace {

Token callSession(zcloud::ZCloudModel *zcloud, const char *name, zcloud::CommandType type, const SessionModel &session)
{
    const QString id = QUrl::toPercentEncoding(session.sessionId);
    return RecordCommand::run(zcloud, {name, type, session.href() + u'/' + id, id});
}

} // namespace

Token SessionDAO::createSession(SessionModel &session)
{
    return RecordCommand::run(zcloud(), {"CreateSessionCommand", CREATE, session.href()}, &session,
                              [&session](const QJsonObject &answer) { session.sessionId = answer["uuid"].toString(); });
}

Token SessionDAO::closeSession(const SessionModel &session)
{
    return callSession(zcloud(), "CloseSessionCommand", DELETE, session);
}

Token SessionDAO::extendSession(const SessionModel &session)
{
    return callSession(zcloud(), "ExtendSessionCommand", GET, session);
}

} // namespace domvari
