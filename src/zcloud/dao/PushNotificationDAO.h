// Calls the account's list of push endpoints and its records.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace zcloud {

class PushNotificationModel;

class PushNotificationDAO : public BaseZCloudDAO
{
public:
    static constexpr auto NAME = "PushNotificationDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    /// The result is the list as a QJsonObject.
    common::Token load(const QString &href);
    common::Token loadDetails(PushNotificationModel *model);
    common::Token createPushNotification(const PushNotificationModel *model);
    common::Token updatePushNotification(const PushNotificationModel *model);
};

} // namespace zcloud
