#include "zcloud/model/AccessModel.h"

#include "common/utils/Assign.h"
#include "zcloud/dao/AccessDAO.h"

namespace zcloud {

void AccessModel::setUuid(const QString &uuid)
{
    common::assign(this, _uuid, uuid, &AccessModel::uuidChanged);
}

void AccessModel::setHrefUser(const QString &hrefUser)
{
    common::assign(this, _hrefUser, hrefUser, &AccessModel::hrefUserChanged);
}

common::Token AccessModel::load()
{
    return daos()->getDAO<AccessDAO>()->load(this);
}

} // namespace zcloud
