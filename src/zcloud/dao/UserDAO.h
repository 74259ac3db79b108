// Calls the user document and the password resource below it.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace zcloud {

class UserModel;

class UserDAO : public BaseZCloudDAO
{
public:
    static constexpr auto NAME = "UserDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    common::Token load(UserModel *model);
    common::Token changePassword(UserModel *model, const QString &newPassword);
};

} // namespace zcloud
