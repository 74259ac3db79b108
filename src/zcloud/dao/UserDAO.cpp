#include "zcloud/dao/UserDAO.h"

#include "zcloud/command/AccountCommands.h"

namespace zcloud {

common::Token UserDAO::load(UserModel *model)
{
    return (new GetUserCommand(model, zcloud()))->execute();
}

common::Token UserDAO::changePassword(UserModel *model, const QString &newPassword)
{
    return (new ChangePasswordCommand(model, zcloud(), newPassword))->execute();
}

} // namespace zcloud
