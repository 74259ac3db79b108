/*
 * Keeps each passkey under a key made from its gateway's id, and beside them a list of those ids,
 * which clear walks to find the passkeys again.
 */
#include "domvari/persistence/GatewaySecrets.h"

#include "common/persistence/AppLocalStore.h"

#include <QJsonArray>

using namespace common;

namespace domvari::GatewaySecrets {
namespace {

constexpr auto SELECTED_GATEWAY = "dvSelectedGateway";
/// The store cannot list its keys, so the ids of all gateways that have had a passkey are kept beside them.
constexpr auto PASSKEY_OWNERS = "dvPasskeyOwners";

QString passkeyKey(const QString &gatewayId)
{
    return "dvPasskey." + gatewayId;
}

} // namespace

QString passkey(const QString &gatewayId)
{
    return AppLocalStore::load(passkeyKey(gatewayId)).value_or(QString());
}

void setPasskey(const QString &gatewayId, const QString &newPasskey)
{
    // Removing a passkey that is not there ends here too, since both sides are empty.
    if (newPasskey == passkey(gatewayId))
        return;
    if (newPasskey.isEmpty()) {
        // The id stays among the owners, so a later passkey of this gateway finds it listed
        // already.
        AppLocalStore::remove(passkeyKey(gatewayId));
        return;
    }
    // The owner is listed before its passkey is saved: a stop between the two leaves an id without
    // a passkey, not a passkey that clear cannot find.
    if (QJsonArray owners = AppLocalStore::loadJson(PASSKEY_OWNERS).array(); !owners.contains(gatewayId)) {
        owners.append(gatewayId);
        AppLocalStore::saveJson(PASSKEY_OWNERS, QJsonDocument(owners));
    }
    AppLocalStore::save(passkeyKey(gatewayId), newPasskey);
}

QJsonObject selectedGateway()
{
    return AppLocalStore::loadJson(SELECTED_GATEWAY).object();
}

void setSelectedGateway(const QJsonObject &gateway)
{
    AppLocalStore::saveJson(SELECTED_GATEWAY, QJsonDocument(gateway));
}

void clear()
{
    const QJsonArray owners = AppLocalStore::loadJson(PASSKEY_OWNERS).array();
    for (const QJsonValue owner : owners)
        AppLocalStore::remove(passkeyKey(owner.toString()));
    // Goes after the passkeys, so that a clearing cut short can still find the rest.
    AppLocalStore::remove(PASSKEY_OWNERS);
    AppLocalStore::remove(SELECTED_GATEWAY);
}

} // namespace domvari::GatewaySecrets
