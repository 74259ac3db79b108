// Registers for push notifications, keeps the token, and leads from a notification to the inbox or to its gateway.
#pragma once

#include "nativeextensions/push/PushNotificationEvent.h"
#include "tile/TileEvent.h"

#include <QObject>

namespace domvari {
class DomvariModel;
}

namespace app {

class TamberuMobile;

/// A notification waits until the user is signed in and the start screen has moved on; a later one takes its place.
class PushRouter : public QObject
{
public:
    PushRouter(TamberuMobile &application, domvari::DomvariModel &model);

private:
    static void onPushNotificationToken(const QString &token);
    void onPushNotification(const nativeextensions::PushNotificationEvent &event);
    void handlePushNotification();
    void onPushNotificationItemEvent(tile::PushNotificationItemEvent event);
    void openDeviceEvents(const QString &gatewayId);

    TamberuMobile &_application;
    domvari::DomvariModel &_model;
    std::optional<nativeextensions::PushNotificationEvent> _pushNotificationEvent;
};

} // namespace app
