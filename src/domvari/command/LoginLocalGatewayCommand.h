// Signs in at a gateway's own portal with its passkey.
#pragma once

#include "zcloud/command/BaseCommand.h"

namespace domvari {

/// The token's result is the text of the answer. The account's password has no part in this.
class LoginLocalGatewayCommand : public zcloud::BaseCommand
{
    Q_OBJECT

public:
    LoginLocalGatewayCommand(const QString &localUrl, QObject *parent);

    /// Sends nothing without both credentials, and nothing beyond the local link.
    common::Token execute(const QString &accountUuid, const QString &passkey);

private:
    QUrl _portal;
};

} // namespace domvari
