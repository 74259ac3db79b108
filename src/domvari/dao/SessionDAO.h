// The account's API sessions in the cloud.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace domvari {

class SessionModel;

class SessionDAO : public zcloud::BaseZCloudDAO
{
public:
    static constexpr auto NAME = "SessionDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    common::Token createSession(SessionModel &session);
    common::Token closeSession(const SessionModel &session);
    common::Token extendSession(const SessionModel &session);
};

} // namespace domvari
