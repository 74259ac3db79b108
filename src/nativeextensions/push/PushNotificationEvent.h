// The notice of one push notification.
#pragma once

#include <QJsonObject>

#include <optional>

namespace nativeextensions {

/// The gateway that a notification or an inbox entry is about; empty when it names none.
inline QString gatewayIdIn(const QJsonObject &payload)
{
    const QJsonValue id = payload["gw_id"];
    return id.isDouble() ? QString::number(id.toInteger()) : id.toString();
}

struct PushNotificationEvent
{
    enum class Type { ReceivedInForeground, ComingFromNotification, StartingFromNotification };

    Type type = Type::ReceivedInForeground;
    /// None when the notification holds no JSON object.
    std::optional<QJsonObject> payload;

    QString gatewayId() const { return payload ? gatewayIdIn(*payload) : QString(); }

    bool operator==(const PushNotificationEvent &other) const = default;
};

} // namespace nativeextensions
