/*
 * Shows a copy of the menu's list and turns a tap into the entry's action, its screen or both.
 */
#include "tile/menu/MenuListView.h"

#include "common/utils/Utils.h"

using common::Utils;

namespace tile {

MenuListView::MenuListView(Data data) : _menu(std::move(data))
{
    // choose uses its item unchecked, so null entries must not reach the rows.
    _menu.items.removeAll(nullptr);
    connect(this, &View::closeClicked, this, &View::pop);
    connect(Utils::getInstance(), &Utils::debugModeChanged, this, &MenuListView::versionChanged);
}

QString MenuListView::version() const
{
    return Utils::debugMode() ? _menu.version + u'\n' + Utils::stateAspectRatioAndDeviceAndOperatingSystem()
                              : _menu.version;
}

void MenuListView::choose(MenuListItem *item)
{
    // An entry without an action goes straight to its view.
    if (item->action && item->action() == MenuListItem::Tap::Stops)
        return;
    if (item->view)
        pushView(item->view, item->viewData);
}

void MenuListView::tapVersion()
{
    Utils::setDebugMode(true);
}

} // namespace tile
