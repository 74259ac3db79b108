/*
 * Merges the push extension's three notification signals into one notified() signal with a type,
 * and passes its token on. The constructor makes the connections, while the static functions go
 * straight to the extension without creating the instance. A token or notification that is
 * signalled before getInstance() has run therefore finds no receiver here.
 */
#include "nativeextensions/push/PushNotification.h"

#include "platform/PushExtension.h"

#include <QJsonDocument>

using platform::PushExtension;

namespace nativeextensions {

PushNotification::PushNotification()
{
    const PushExtension *extension = PushExtension::context();
    if (!extension)
        return;
    connect(extension, &PushExtension::tokenReceived, this, &PushNotification::tokenReceived);

    using enum PushNotificationEvent::Type;
    for (const auto &[signal, type] : {std::pair(&PushExtension::receivedInForeground, ReceivedInForeground),
                                       std::pair(&PushExtension::broughtToForeground, ComingFromNotification),
                                       std::pair(&PushExtension::startedBy, StartingFromNotification)}) {
        // The lambda outlives the loop, so it holds its own copy of the type.
        connect(extension, signal, this, [this, type = type](const QByteArray &notification) {
            const QJsonDocument document = QJsonDocument::fromJson(notification);
            // Text that is no JSON, or an array such as [1], is still reported, only without a
            // payload.
            emit notified({type, document.isObject() ? std::optional(document.object()) : std::nullopt});
        });
    }
}

void PushNotification::registerForPushNotification(const std::optional<QString> &senderId)
{
    if (PushExtension *extension = PushExtension::context())
        extension->registerForPushNotification(senderId);
}

QString PushNotification::inbox()
{
    PushExtension *extension = PushExtension::context();
    return extension ? extension->inbox() : QString();
}

void PushNotification::clearInbox()
{
    if (PushExtension *extension = PushExtension::context())
        extension->clearInbox();
}

} // namespace nativeextensions
