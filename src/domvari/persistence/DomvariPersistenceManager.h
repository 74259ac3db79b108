// The store that lets the gateways be known before the cloud answers, and when it cannot be reached.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "domvari/model/DomvariGatewayModel.h"

namespace domvari {

/// A gateway list as it is stored: of each record only what says who it is, and never its passkey.
class StoredGateways : public common::IPersistedData
{
public:
    StoredGateways() = default;
    explicit StoredGateways(const QList<GatewayPtr> &records);

    /// New records, with their passkeys from the secure store. A passkey that an earlier version left in the stored
    /// form moves there.
    QList<GatewayPtr> restore(zcloud::DAOHolder *daos) const;
    bool holdsPasskeys() const;

    void init(const QVariantMap &value) override;
    QVariantMap storedProperties() const override;
    QString typeName() const override { return "de.zumrak.domvari.model.DomvariGatewaysModel"; }

private:
    QList<QVariantMap> _records;
};

/// It holds one list.
class DomvariPersistenceManager : public common::RecordStore<StoredGateways>
{
public:
    DomvariPersistenceManager();
};

} // namespace domvari
