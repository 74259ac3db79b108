// What the gateways keep in the secure store: their passkeys, and the gateway that was tapped last.
#pragma once

#include <QJsonObject>

namespace domvari::GatewaySecrets {

/// Empty when there is none.
QString passkey(const QString &gatewayId);
/// The empty passkey removes the entry.
void setPasskey(const QString &gatewayId, const QString &passkey);

/// In the JSON form of a record, passkey included; empty when there is none.
QJsonObject selectedGateway();
void setSelectedGateway(const QJsonObject &gateway);

/// Removes all of it, also the passkeys of gateways that have left the list.
void clear();

} // namespace domvari::GatewaySecrets
