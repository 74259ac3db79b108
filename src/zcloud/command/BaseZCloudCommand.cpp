#include "zcloud/command/BaseZCloudCommand.h"

#include "zcloud/CloudOrigins.h"
#include "zcloud/CloudSyncManager.h"
#include "zcloud/command/AccountCommands.h"
#include "zcloud/model/LoginModel.h"

using namespace common;

namespace zcloud {

BaseZCloudCommand::BaseZCloudCommand(ZCloudModel *zcloud, const QString &url, CommandType type)
    : BaseCommand(url, type, zcloud), _zcloud(zcloud)
{ }

Token BaseZCloudCommand::send(const QJsonObject &body, int tries)
{
    return internal_send(body, tries);
}

bool BaseZCloudCommand::isOvertaken() const
{
    return _credentialsAtSending != _zcloud->credentials();
}

Token BaseZCloudCommand::internal_send(const QJsonObject &body, int tries)
{
    if (_needsBaseAuth && _zcloud->authIsEmpty())
        return refuse({Fault::AUTH_IS_EMPTY, "emptry userId or password"});

    // A call without credentials is the registration, whose body holds a password.
    const QUrl url(service()->url());
    const bool isAllowed =
        _needsBaseAuth ? CloudOrigins::mayReceiveCredentials(url) : CloudOrigins::isConfidential(url);
    if (!isAllowed && !url.host().isEmpty())
        return refuse({Fault::SECURITY_ERROR, "The address is not trusted", url.host()});

    _credentialsAtSending = _zcloud->credentials();
    if (_needsBaseAuth)
        setAuthorization(_zcloud->userId(), _zcloud->password());
    connect(service(), &RESTfulService::statusReceived, this, &BaseZCloudCommand::onStatus);
    return BaseCommand::internal_send(body, tries);
}

void BaseZCloudCommand::onStatus(int status)
{
    LoginModel *login = CloudSyncManager::loginModel();
    // With 503 the cloud speaks for one gateway that it cannot reach, and so shows that it can itself be reached.
    if (!login || status == 200 || status == 400 || status == 404 || status == 415 || status == 503)
        return;
    if (status != 403)
        return login->maybeOffline();

    // The cloud may know a new password before we do. Should the refusal be meant, the change meets it too.
    const BaseZCloudCommand *change = _zcloud->findChild<ChangePasswordCommand *>();
    if (login->isLoggedIn() && !isOvertaken() && (!change || change == this))
        login->logoutRefused();
}

} // namespace zcloud
