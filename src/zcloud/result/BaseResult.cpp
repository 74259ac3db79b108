#include "zcloud/result/BaseResult.h"

#include "zcloud/command/BaseCommand.h"

namespace zcloud {

BaseResult::BaseResult(const QVariant &answer)
{
    store(BaseCommand::JSONdecode(answer));
}

void BaseResult::store(const QJsonObject &object)
{
    href = object["href"].toString();
    success = object["success"].toBool();
    errors = object["errors"].toVariant().toStringList();
}

} // namespace zcloud
