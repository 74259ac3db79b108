/*
 * Builds the dashboard's menu once, in the constructor, in the order of the add calls. Each entry
 * gets an action, a screen or both; a tap runs the action first, and its result decides whether
 * the screen opens. The notification entry is the one that changes later: it follows the held
 * notification that all menus share.
 */
#include "tile/menu/HomeMenuListButton.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "platform/SystemBrowser.h"
#include "tile/TileManager.h"
#include "tile/views/LicensingView.h"
#include "tile/views/PushNotificationView.h"

using common::Utils;
using common::LocalizationUtils::getString;

namespace tile {

using Tap = MenuListItem::Tap;

HomeMenuListButton::HomeMenuListButton(const Destinations &destinations, QObject *parent) : MenuListButton(parent)
{
    title = getString("popups.home.about.productName.mobile");
    version = TileManager::getInstance()->versionString();

    addEntry("website", "popups.home.about.website.label", "zumrak_plain_40x40/Website")->action = &handleVisitWebsite;
    addScreenEntry("changePassword", "popups.home.about.changePassword", "plain_40x40/ChangePassword",
                   destinations.changePassword);
    addScreenEntry("licensing", "views.home.LicensingView.title", "plain_40x40/LicensingInformation",
                   ui::viewOf<LicensingView>());
    addPushEntry();
    addScreenEntry("privacyPolicy", "popups.home.about.privacyPolicy", "plain_40x40/PrivacyPolicy",
                   destinations.privacyPolicy);
    // The callback is copied into the action, since the entry outlives the constructor's argument.
    if (destinations.logout) {
        addEntry("logout", "popups.home.about.logout", "plain_40x40/Logout")->action = [logout = destinations.logout] {
            logout();
            return Tap::GoesOn;
        };
    }
}

// The entry is a child of this button, which therefore owns it. The returned pointer lets the
// caller add an action or a view.
MenuListItem *HomeMenuListButton::addEntry(const char *name, const QString &labelKey, const QString &icon)
{
    return menuItems.emplaceBack(new MenuListItem(name, getString(labelKey), icon, this));
}

void HomeMenuListButton::addScreenEntry(const char *name, const QString &labelKey, const QString &icon,
                                        const ui::ViewFactory &view)
{
    if (view)
        addEntry(name, labelKey, icon)->view = view;
}

void HomeMenuListButton::addPushEntry()
{
    MenuListItem *entry =
        addEntry("pushNotification", "views.home.PushNotificationView.title", "plain_40x40/PushNotification");
    entry->action = &handlePushNotification;
    entry->view = ui::viewOf<PushNotificationView>();

    // On iOS the entry can be tapped only while a notification is held; elsewhere it is always
    // enabled.
    const auto followNotice = [entry] {
        entry->setNotice(notice());
        entry->setEnabled(notice() || !Utils::isIOS());
    };
    // The entry is the connection's context, so the lambda cannot run after the entry is gone. The
    // direct call below sets the first state, as a notification may already be held when the menu
    // is made.
    connect(this, &MenuListButton::noticeChanged, entry, followNotice);
    followNotice();
}

Tap HomeMenuListButton::handleVisitWebsite()
{
    platform::SystemBrowser::open(QUrl(getString("popups.home.about.website.url")));
    return Tap::GoesOn;
}

// Without a held notification, or off iOS, the tap goes on to the settings screen of the entry.
// Otherwise the tap is used up by the notification: its id is sent out if it has one, and the
// screen stays closed.
Tap HomeMenuListButton::handlePushNotification()
{
    const auto held = lastPushEvent();
    if (!Utils::isIOS() || !held)
        return Tap::GoesOn;
    if (const QString id = held->gatewayId(); !id.isEmpty())
        emit TileManager::getInstance()->pushNotificationItemEvent({id});
    // Cleared even when the id was empty, or the badge would stay and later taps would never reach
    // the screen.
    setLastPushEvent(std::nullopt);
    return Tap::Stops;
}

} // namespace tile
