// Push notifications. On a desktop, and wherever the extension is missing, it does nothing and reports nothing.
#pragma once

#include "nativeextensions/push/PushNotificationEvent.h"
#include "platform/Singleton.h"

#include <QObject>

namespace nativeextensions {

class PushNotification : public QObject, public platform::Singleton<PushNotification>
{
    Q_OBJECT

public:
    /// The token, and the notification that started the application, arrive later as signals.
    static void registerForPushNotification(const std::optional<QString> &senderId);

    /// JSON text; null without the extension.
    static QString inbox();
    static void clearInbox();

signals:
    void tokenReceived(const QString &token);
    void notified(const nativeextensions::PushNotificationEvent &event);

private:
    friend Singleton;
    PushNotification();
};

} // namespace nativeextensions
