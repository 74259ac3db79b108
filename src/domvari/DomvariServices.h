// The home-automation model with its data-access objects, tied to a cloud account and to the settings.
#pragma once

#include "domvari/dao/DomvariGatewayDAO.h"
#include "domvari/dao/PyrelinkDAO.h"
#include "domvari/dao/SessionDAO.h"
#include "domvari/model/DomvariModel.h"

namespace zcloud {
struct CloudAccount;
}

namespace domvari {

/// The model loads after each sign-in and is cleared by each sign-out. The account must outlive this.
class DomvariServices
{
public:
    explicit DomvariServices(zcloud::CloudAccount &account);

    common::ZhciDAO zhciDAO;
    DomvariGatewayDAO gatewayDAO;
    SessionDAO sessionDAO;
    PyrelinkDAO pyrelinkDAO;
    DomvariModel model;
};

} // namespace domvari
