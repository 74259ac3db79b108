// What the cloud says about how a gateway is.
#pragma once

#include "platform/Singleton.h"
#include "zcloud/model/BaseModel.h"

#include <QJsonObject>

namespace domvari {

class GatewayStatusModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    enum class Status {
        Unknown, ///< the cloud has not been heard yet
        None,    ///< it sent the empty status
        Offline,
        Locked,
        Update,
        Maintenance,
        Other, ///< one that means nothing special here
    };

    struct Values
    {
        QString gatewayId;
        Status status = Status::Unknown;
        bool disabled = false;

        bool operator==(const Values &) const = default;
    };

    using BaseModel::BaseModel;

    const Values &values() const { return _values; }
    Status status() const { return _values.status; }
    bool disabled() const { return _values.disabled; }

    void init(const Values &values);
    /// A member that the item lacks keeps its value.
    void init(const QJsonObject &item);

    common::Token load() override;

signals:
    void changed();

private:
    Values _values;
};

/// The last status of each gateway, so that a record that is built anew does not start as unknown.
class GatewayStatusCache : public platform::Singleton<GatewayStatusCache>
{
public:
    void store(const QString &gatewayId, const GatewayStatusModel &status) { _cache[gatewayId] = status.values(); }
    std::optional<GatewayStatusModel::Values> gatewayStatus(const QString &gatewayId) const;

private:
    friend Singleton;
    GatewayStatusCache() = default;

    QHash<QString, GatewayStatusModel::Values> _cache;
};

} // namespace domvari
