// A gateway of the second family, which is reached within an API session.
#pragma once

#include "domvari/dao/PyrelinkDAO.h"
#include "domvari/model/SessionModel.h"

namespace domvari {

/// Each operation leaves the address that the service answers in `url`.
class PyrelinkGatewayModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    common::Token load() override { return daos()->getDAO<PyrelinkDAO>()->getGateway(*this); }
    common::Token discover() { return daos()->getDAO<PyrelinkDAO>()->discoverGateway(*this); }
    common::Token deleteGateway() { return daos()->getDAO<PyrelinkDAO>()->deleteGateway(*this); }

    SessionModel session;
    QString url;
    QString gatewayId;
};

} // namespace domvari
