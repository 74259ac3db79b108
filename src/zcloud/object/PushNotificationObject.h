// The record by which the cloud knows a device that it may send push notifications to.
#pragma once

#include <QJsonObject>

namespace zcloud {

struct PushNotificationObject
{
    /// The push service: "GCM" or "APNS".
    QString type;
    QString deviceId;
    QString name;
    QString token;
    bool active = false;

    QJsonObject toJson() const;
    /// Takes the members that the object has, and leaves the others as they are.
    void update(const QJsonObject &json);

    bool operator==(const PushNotificationObject &) const = default;
};

} // namespace zcloud
