// The cloud's answer to a registration.
#pragma once

#include "zcloud/command/BaseCommand.h"
#include "zcloud/result/BaseResult.h"

namespace zcloud {

struct RegistrationResult : BaseResult
{
    explicit RegistrationResult(const QVariant &answer)
    {
        const QJsonObject object = BaseCommand::JSONdecode(answer);
        store(object);
        uuid = object["uuid"].toString();
    }

    QString uuid;
};

} // namespace zcloud
