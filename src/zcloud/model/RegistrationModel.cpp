#include "zcloud/model/RegistrationModel.h"

#include "common/utils/SerializeUtils.h"

namespace zcloud {

QJsonObject RegistrationModel::requestBody()
{
    return common::SerializeUtils::simplifyObject(QVariant::fromValue(this), {"href", "passverify", "addresses.href"})
        .toJson()
        .toObject();
}

void RegistrationModel::clearPasswords()
{
    _password = _passverify = QString();
    emit changed();
}

} // namespace zcloud
