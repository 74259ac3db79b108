#include "zcloud/model/ZCloudModel.h"

#include "common/persistence/AppLocalStore.h"
#include "common/utils/Assign.h"

namespace AppLocalStore = common::AppLocalStore;

namespace zcloud {

Credentials Credentials::stored()
{
    return {AppLocalStore::load(ZCloudModel::USER_ID_KEY).value_or(QString()),
            AppLocalStore::load(ZCloudModel::PASSWORD_KEY).value_or(QString())};
}

ZCloudModel::ZCloudModel(QObject *parent)
    : QObject(parent), _credentials(Credentials::stored()), _uuid(AppLocalStore::load(UUID_KEY).value_or(QString()))
{ }

void ZCloudModel::setUserId(const QString &userId)
{
    common::assign(this, _credentials.userId, userId, &ZCloudModel::userIdChanged);
}

void ZCloudModel::setPassword(const QString &password)
{
    common::assign(this, _credentials.password, password, &ZCloudModel::passwordChanged);
}

void ZCloudModel::setUuid(const QString &uuid)
{
    common::assign(this, _uuid, uuid, &ZCloudModel::uuidChanged);
}

} // namespace zcloud
