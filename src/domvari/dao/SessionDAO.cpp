#include "domvari/dao/SessionDAO.h"

#include "domvari/command/RecordCommand.h"
#include "domvari/model/SessionModel.h"

using common::Token;
using enum zcloud::CommandType;

namespace domvari {
namespace {

Token callSession(zcloud::ZCloudModel *zcloud, zcloud::CommandType type, const SessionModel &session)
{
    const QString id = QUrl::toPercentEncoding(session.sessionId);
    return RecordCommand::run(zcloud, type, session.href() + u'/' + id, nullptr, {}, id);
}

} // namespace

Token SessionDAO::createSession(SessionModel &session)
{
    return RecordCommand::run(zcloud(), CREATE, session.href(), &session,
                              [&session](const QJsonObject &answer) { session.sessionId = answer["uuid"].toString(); });
}

Token SessionDAO::closeSession(const SessionModel &session)
{
    return callSession(zcloud(), DELETE, session);
}

Token SessionDAO::extendSession(const SessionModel &session)
{
    return callSession(zcloud(), GET, session);
}

} // namespace domvari
