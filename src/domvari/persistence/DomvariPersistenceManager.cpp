/*
 * Turns gateway records into plain maps for the store and back again. The list takes the stored
 * members out of each record's JSON form and offers the maps under "source"; init reads them from
 * there, and restore builds new records from them. The passkeys travel apart from the maps,
 * through GatewaySecrets.
 */
#include "domvari/persistence/DomvariPersistenceManager.h"

#include "common/persistence/DataOverFile.h"
#include "common/persistence/DataOverSharedObject.h"
#include "common/utils/Utils.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "platform/Amf3.h"

namespace domvari {
namespace {

constexpr const char *STORED_MEMBERS[] = {"href", "gatewayId", "name", "location", "role", "statusLEDsOff"};

} // namespace

StoredGateways::StoredGateways(const QList<GatewayPtr> &records)
{
    for (const GatewayPtr &record : records) {
        const QJsonObject all = record->toJson();
        // Carried outside STORED_MEMBERS: it is read from the record's field here, and restore
        // writes it back to the field after init.
        QVariantMap &stored = _records.emplace_back(QVariantMap{{"hrefSessions", record->hrefSessions}});
        for (const char *member : STORED_MEMBERS)
            stored.insert(member, all[member].toVariant());
    }
}

QList<GatewayPtr> StoredGateways::restore(zcloud::DAOHolder *daos) const
{
    QList<GatewayPtr> records;
    for (const QVariantMap &stored : _records) {
        const QString id = stored["gatewayId"].toString();
        // Comes before the passkey is read below, so a passkey that has just moved is already in
        // this record. An empty one leaves the secure store as it is.
        if (const QString passkey = stored["localPasskey"].toString(); !passkey.isEmpty())
            GatewaySecrets::setPasskey(id, passkey);
        QJsonObject members{{"localPasskey", GatewaySecrets::passkey(id)}};
        for (const char *member : STORED_MEMBERS)
            members.insert(member, QJsonValue::fromVariant(stored[member]));

        const GatewayPtr record = records.emplace_back(std::make_shared<DomvariGatewayModel>(daos));
        record->init(members);
        record->hrefSessions = stored["hrefSessions"].toString();
    }
    return records;
}

bool StoredGateways::holdsPasskeys() const
{
    // The key alone decides. A list made from records does not have it, so saving such a list
    // drops the old passkeys.
    return std::ranges::any_of(_records, [](const QVariantMap &record) { return record.contains("localPasskey"); });
}

void StoredGateways::init(const QVariantMap &value)
{
    using platform::Amf3::TypedObject;
    const QVariantList records = value["source"].toList();
    // An entry may be a typed object, whose members are taken, or a plain map.
    for (const QVariant &record : records)
        _records.append(record.canConvert<TypedObject>() ? record.value<TypedObject>().members : record.toMap());
}

QVariantMap StoredGateways::storedProperties() const
{
    return {{"source", QVariantList(_records.begin(), _records.end())}};
}

DomvariPersistenceManager::DomvariPersistenceManager() : RecordStore("DomvariMeta.dat")
{
    usePersitenceData = false;
    if (common::Utils::isWeb())
        setEngine<common::DataOverSharedObject>();
    else
        setEngine<common::DataOverFile>();
}

} // namespace domvari
