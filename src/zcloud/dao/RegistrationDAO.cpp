#include "zcloud/dao/RegistrationDAO.h"

#include "zcloud/command/AccountCommands.h"
#include "zcloud/model/LoginModel.h"

namespace zcloud {

common::Token RegistrationDAO::registerAccount(const LoginModel *model, const QJsonObject &data)
{
    return (new RegistrationCommand(zcloud(), model->hrefRegister()))->send(data);
}

} // namespace zcloud
