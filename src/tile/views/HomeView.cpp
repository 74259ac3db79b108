/*
 * Connects the dashboard's Apply, Cancel and Escape to the delete mode that TileManager keeps, and
 * opens the screen for adding devices.
 */
#include "tile/views/HomeView.h"

#include "common/utils/LocalizationUtils.h"
#include "tile/views/AddView.h"

namespace tile {

HomeView::HomeView(MenuListButton *menu) : _menu(menu)
{
    setActionBarVisible(true);
    setTitle(common::LocalizationUtils::getString("popups.home.about.productName.mobile"));
    connect(this, &View::applyClicked, tileManager(), &TileManager::applyDeleteState);
    connect(this, &View::cancelClicked, tileManager(), &TileManager::cancelDeleteState);
}

void HomeView::add()
{
    push<AddView>();
}

bool HomeView::takeEscape()
{
    // False tells the caller that Escape was not used, as there is no delete mode to cancel.
    if (!tileManager()->isInDeleteState())
        return false;
    tileManager()->cancelDeleteState();
    return true;
}

} // namespace tile
