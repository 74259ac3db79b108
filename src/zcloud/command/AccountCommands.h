// The calls that sign in to an account, change its password and create one.
#pragma once

#include "zcloud/command/BaseZCloudCommand.h"
#include "zcloud/model/AccessModel.h"
#include "zcloud/model/UserModel.h"

namespace zcloud {

class AccessCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    AccessCommand(AccessModel *model, ZCloudModel *zcloud);

protected:
    void onResult(const common::ResultEvent &event) override;

private:
    QPointer<AccessModel> _model;
};

class GetUserCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    GetUserCommand(UserModel *model, ZCloudModel *zcloud);

protected:
    void onResult(const common::ResultEvent &event) override;

private:
    QPointer<UserModel> _model;
};

/// Once the cloud has accepted the new password, it replaces the old one in the credentials model and the secure
/// store, whether or not anybody still waits for the answer.
class ChangePasswordCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    ChangePasswordCommand(const UserModel *model, ZCloudModel *zcloud, QString newpassword);

    common::Token execute() override;

protected:
    void onResult(const common::ResultEvent &event) override;

private:
    QString _newpassword;
};

/// Goes without credentials.
class RegistrationCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    RegistrationCommand(ZCloudModel *zcloud, const QString &url);

protected:
    void onResult(const common::ResultEvent &event) override;
};

} // namespace zcloud
