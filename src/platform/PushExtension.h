// The native side of the push-notification extension.
#pragma once

#include "platform/Extension.h"

#include <QObject>

#include <optional>

namespace platform {

/// A notification is the text that was sent, which should be a JSON object.
class PushExtension : public QObject, public Extension<PushExtension>
{
    Q_OBJECT

public:
    static constexpr auto ID = "de.zumrak.nativeextensions.push";
    static std::unique_ptr<PushExtension> createInstance();

    virtual void registerForPushNotification(const std::optional<QString> &senderId) = 0;
    /// The notifications that were received, as JSON text.
    virtual QString inbox() = 0;
    virtual void clearInbox() = 0;

signals:
    void tokenReceived(const QString &token);
    void receivedInForeground(const QByteArray &notification);
    void broughtToForeground(const QByteArray &notification);
    void startedBy(const QByteArray &notification);
};

} // namespace platform
