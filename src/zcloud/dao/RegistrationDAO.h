// Calls the resource at which accounts are created.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

#include <QJsonObject>

namespace zcloud {

class LoginModel;

class RegistrationDAO : public BaseZCloudDAO
{
public:
    static constexpr auto NAME = "RegistrationDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    /// The result is the text of a RegistrationResult.
    common::Token registerAccount(const LoginModel *model, const QJsonObject &data);
};

} // namespace zcloud
