// A button that opens a screen of menu entries. It outlives the screens that show it.
#pragma once

#include "nativeextensions/push/PushNotificationEvent.h"
#include "platform/Singleton.h"
#include "tile/menu/MenuListItem.h"
#include "ui/navigation/View.h"

namespace tile {

/// The notification that arrived in the foreground on iOS, and waits for the user in the menu.
class HeldNotification : public QObject, public platform::Singleton<HeldNotification>
{
    Q_OBJECT

public:
    std::optional<nativeextensions::PushNotificationEvent> event;

signals:
    void changed();
};

class MenuListButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the menus")
    Q_PROPERTY(bool notice READ notice NOTIFY noticeChanged)

public:
    explicit MenuListButton(QObject *parent = nullptr);

    // One for all menus.
    static std::optional<nativeextensions::PushNotificationEvent> lastPushEvent();
    static void setLastPushEvent(const std::optional<nativeextensions::PushNotificationEvent> &event);
    static bool notice() { return lastPushEvent().has_value(); }

    /// Opens the menu over the screen that shows the button.
    Q_INVOKABLE virtual void clickButtonHandler(ui::View *screen);

    QList<MenuListItem *> menuItems;
    QString title;
    QString version;

signals:
    void noticeChanged();
};

} // namespace tile
