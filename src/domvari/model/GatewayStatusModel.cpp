/*
 * Turns the cloud's status items into typed values and holds them in a model that signals changes.
 * An item is merged into a copy of the current values, which then replaces them as a whole. The
 * cache returns the values last stored for a gateway id, or nothing.
 */
#include "domvari/model/GatewayStatusModel.h"

#include "common/utils/Assign.h"
#include "domvari/dao/DomvariGatewayDAO.h"

namespace domvari {
namespace {

using Status = GatewayStatusModel::Status;

Status statusNamed(const QString &name)
{
    constexpr std::pair<const char *, Status> NAMES[] = {
        {"unknown", Status::Unknown}, {"", Status::None},           {"off", Status::Offline},
        {"locked", Status::Locked},   {"updating", Status::Update}, {"maintenance", Status::Maintenance},
    };
    for (const auto &[text, status] : NAMES) {
        if (name == text)
            return status;
    }
    // The match is exact, so "Locked" ends here, while a status that is not a string reads as
    // empty and gives None.
    return Status::Other;
}

} // namespace

void GatewayStatusModel::init(const Values &values)
{
    common::assign(this, _values, values, &GatewayStatusModel::changed);
}

void GatewayStatusModel::init(const QJsonObject &item)
{
    Values values = _values;
    if (item.contains("gatewayId"))
        values.gatewayId = item["gatewayId"].toVariant().toString();
    if (item.contains("status"))
        values.status = statusNamed(item["status"].toString());
    // A flag that is missing or not a boolean keeps its old value.
    values.disabled = item["disabled"].toBool(values.disabled);
    init(values);
}

common::Token GatewayStatusModel::load()
{
    return daos()->getDAO<DomvariGatewayDAO>()->loadGatewayStatus(*this);
}

std::optional<GatewayStatusModel::Values> GatewayStatusCache::gatewayStatus(const QString &gatewayId) const
{
    const auto found = _cache.constFind(gatewayId);
    return found == _cache.constEnd() ? std::nullopt : std::optional(*found);
}

} // namespace domvari
