#include "zcloud/model/UserModel.h"

#include "common/utils/Assign.h"
#include "zcloud/dao/UserDAO.h"

namespace zcloud {

void UserModel::setUser(const UserObject &user)
{
    common::assign(this, _user, user, &UserModel::userChanged);
}

void UserModel::setLinks(const Links &links)
{
    common::assign(this, _links, links, &UserModel::linksChanged);
}

common::Token UserModel::load()
{
    return daos()->getDAO<UserDAO>()->load(this);
}

common::Token UserModel::changePasswort(const QString &newPassword)
{
    return daos()->getDAO<UserDAO>()->changePassword(this, newPassword);
}

} // namespace zcloud
