// The dashboard's menu: website, password, licences, notifications, privacy, and signing out.
#pragma once

#include "tile/menu/MenuListButton.h"

namespace tile {

class HomeMenuListButton : public MenuListButton
{
    Q_OBJECT

public:
    /// What lies above the menu. An entry for which nothing is given is left out.
    struct Destinations
    {
        ui::ViewFactory changePassword;
        ui::ViewFactory privacyPolicy;
        std::function<void()> logout;
    };

    explicit HomeMenuListButton(const Destinations &destinations, QObject *parent = nullptr);

private:
    MenuListItem *addEntry(const char *name, const QString &labelKey, const QString &icon);
    void addScreenEntry(const char *name, const QString &labelKey, const QString &icon, const ui::ViewFactory &view);
    void addPushEntry();
    static MenuListItem::Tap handleVisitWebsite();
    static MenuListItem::Tap handlePushNotification();
};

} // namespace tile
