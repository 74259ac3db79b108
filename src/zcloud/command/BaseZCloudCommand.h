// A REST call to the cloud, made in the name of the account.
#pragma once

#include "zcloud/command/BaseCommand.h"
#include "zcloud/model/ZCloudModel.h"

namespace zcloud {

/// Sends the credentials as they are at that moment, and only where CloudOrigins allows. The status of the answer
/// feeds the login state: a refusal signs the user out, and a status that the cloud does not normally send casts doubt
/// on the connection.
class BaseZCloudCommand : public BaseCommand
{
    Q_OBJECT

public:
    /// The credentials model becomes the parent.
    BaseZCloudCommand(ZCloudModel *zcloud, const QString &url, CommandType type);

    virtual common::Token execute() { return internal_send(); }
    common::Token send(const QJsonObject &body, int tries = RESTfulService::DEFAULT_TRIES);

protected:
    ZCloudModel *zcloud() const { return _zcloud; }
    void setNeedsBaseAuth(bool needsBaseAuth) { _needsBaseAuth = needsBaseAuth; }

    /// A logout or another login has come since the sending, so the answer is about an account that is not in use.
    bool isOvertaken() const;

    common::Token internal_send(const QJsonObject &body = {}, int tries = RESTfulService::DEFAULT_TRIES) override;

private:
    void onStatus(int status);

    ZCloudModel *_zcloud;
    bool _needsBaseAuth = true;
    Credentials _credentialsAtSending;
};

} // namespace zcloud
