/*
 * Gives all menus one held notification and opens a menu's entries as a screen. The event lives in
 * the HeldNotification singleton, whose changed signal each button passes on as its own
 * noticeChanged.
 */
#include "tile/menu/MenuListButton.h"

#include "common/utils/Assign.h"
#include "tile/menu/MenuListView.h"

using nativeextensions::PushNotificationEvent;

namespace tile {

MenuListButton::MenuListButton(QObject *parent) : QObject(parent)
{
    connect(HeldNotification::getInstance(), &HeldNotification::changed, this, &MenuListButton::noticeChanged);
}

// Returns a copy, which stays valid after setLastPushEvent has cleared the shared one.
std::optional<PushNotificationEvent> MenuListButton::lastPushEvent()
{
    return HeldNotification::getInstance()->event;
}

void MenuListButton::setLastPushEvent(const std::optional<PushNotificationEvent> &event)
{
    auto *held = HeldNotification::getInstance();
    common::assign(held, held->event, event, &HeldNotification::changed);
}

void MenuListButton::clickButtonHandler(ui::View *screen)
{
    screen->push<MenuListView>(MenuListView::Data{menuItems, title, version});
}

} // namespace tile
