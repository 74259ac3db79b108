#include "zcloud/object/PushNotificationObject.h"

namespace zcloud {
namespace {

constexpr std::pair<const char *, QString PushNotificationObject::*> TEXTS[] = {
    {"type", &PushNotificationObject::type},
    {"deviceId", &PushNotificationObject::deviceId},
    {"name", &PushNotificationObject::name},
    {"token", &PushNotificationObject::token},
};

} // namespace

QJsonObject PushNotificationObject::toJson() const
{
    QJsonObject json{{"active", active}};
    for (const auto &[key, field] : TEXTS)
        json.insert(key, (this->*field).isNull() ? QJsonValue() : QJsonValue(this->*field));
    return json;
}

void PushNotificationObject::update(const QJsonObject &json)
{
    for (const auto &[key, field] : TEXTS) {
        if (json.contains(key))
            this->*field = json[key].toString();
    }
    active = json["active"].toBool(active);
}

} // namespace zcloud
