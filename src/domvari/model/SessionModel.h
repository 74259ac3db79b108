// One API session: what lets a gateway's web interface through the cloud.
#pragma once

#include "zcloud/model/BaseModel.h"

namespace domvari {

/// Its `href` is that of the account's collection of sessions.
class SessionModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    /// Creates a session.
    common::Token load() override;
    /// Answers no token while there is no session.
    common::Token closeSession();

    QString sessionId;
};

} // namespace domvari
