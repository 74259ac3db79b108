// One push endpoint of the account.
#pragma once

#include "zcloud/model/BaseModel.h"
#include "zcloud/object/PushNotificationObject.h"

namespace zcloud {

/// The href of a record that is yet to be created is that of the list.
class PushNotificationModel : public BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    const PushNotificationObject &object() const { return _object; }
    void setObject(const PushNotificationObject &object);
    /// Takes the members that the cloud's record has.
    void update(const QJsonObject &record);

    common::Token load() override;
    common::Token createPushNotification();
    common::Token updatePushNotification();
    common::Token disablePushNotification();

signals:
    void objectChanged();

private:
    PushNotificationObject _object;
};

} // namespace zcloud
