#include "domvari/command/LoginLocalGatewayCommand.h"

#include "mdns/LocalLink.h"

namespace domvari {

LoginLocalGatewayCommand::LoginLocalGatewayCommand(const QString &localUrl, QObject *parent)
    : BaseCommand(localUrl, zcloud::CommandType::GET, parent), _portal(localUrl)
{ }

common::Token LoginLocalGatewayCommand::execute(const QString &accountUuid, const QString &passkey)
{
    // The address may be remembered from another network than the one that the device is on now.
    if (!mdns::LocalLink().contains(_portal.host()))
        return refuse({common::Fault::SECURITY_ERROR, "The gateway is not on the local link"});
    if (accountUuid.isEmpty() || passkey.isEmpty())
        return refuse({common::Fault::AUTH_IS_EMPTY, "There is no passkey for the gateway"});
    setAuthorization(accountUuid, passkey);
    return internal_send();
}

} // namespace domvari
