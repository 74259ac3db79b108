#include "zcloud/dao/PushNotificationDAO.h"

#include "zcloud/command/PushNotificationCommands.h"

namespace zcloud {

common::Token PushNotificationDAO::load(const QString &href)
{
    return (new GetPushNotificationsCommand(zcloud(), href))->execute();
}

common::Token PushNotificationDAO::loadDetails(PushNotificationModel *model)
{
    return (new GetPushNotificationCommand(zcloud(), model))->execute();
}

common::Token PushNotificationDAO::createPushNotification(const PushNotificationModel *model)
{
    // Fewer resends than usual, since each that arrives makes a record.
    constexpr int TRIES = 1;
    return (new CreatePushNotificationCommand(zcloud(), model->href()))->send(model->object().toJson(), TRIES);
}

common::Token PushNotificationDAO::updatePushNotification(const PushNotificationModel *model)
{
    return (new UpdatePushNotificationCommand(zcloud(), model->href()))->send(model->object().toJson());
}

} // namespace zcloud
