/*
 * Hands itself to the session DAO to create a session, and to close one only while sessionId is
 * not blank.
 */
#include "domvari/model/SessionModel.h"

#include "domvari/dao/SessionDAO.h"

namespace domvari {

common::Token SessionModel::load()
{
    return daos()->getDAO<SessionDAO>()->createSession(*this);
}

common::Token SessionModel::closeSession()
{
    return sessionId.trimmed().isEmpty() ? nullptr : daos()->getDAO<SessionDAO>()->closeSession(*this);
}

} // namespace domvari
