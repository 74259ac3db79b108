#include "zcloud/model/PushNotificationModel.h"

#include "common/utils/Assign.h"
#include "zcloud/dao/PushNotificationDAO.h"

namespace zcloud {

void PushNotificationModel::setObject(const PushNotificationObject &object)
{
    common::assign(this, _object, object, &PushNotificationModel::objectChanged);
}

void PushNotificationModel::update(const QJsonObject &record)
{
    PushNotificationObject updated = _object;
    updated.update(record);
    setObject(updated);
}

common::Token PushNotificationModel::load()
{
    return daos()->getDAO<PushNotificationDAO>()->loadDetails(this);
}

common::Token PushNotificationModel::createPushNotification()
{
    return daos()->getDAO<PushNotificationDAO>()->createPushNotification(this);
}

common::Token PushNotificationModel::updatePushNotification()
{
    return daos()->getDAO<PushNotificationDAO>()->updatePushNotification(this);
}

common::Token PushNotificationModel::disablePushNotification()
{
    update({{"active", false}});
    return updatePushNotification();
}

} // namespace zcloud
