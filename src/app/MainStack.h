// The screens behind the login: it turns the tile manager's requests into pushes and pops.
#pragma once

#include "tile/TileEvent.h"
#include "ui/navigation/ViewNavigator.h"

namespace tile {
class MenuListButton;
}

namespace app {

/// It begins with the start screen, which routes at once.
class MainStack : public ui::ViewNavigator
{
    Q_OBJECT

public:
    /// The dashboard carries the menu.
    explicit MainStack(tile::MenuListButton *homeMenu);

    /// The start screen has moved on, and no change of screens is pending.
    bool isReady() const;

private:
    void handlerTileEvent(const tile::TileEvent &event);
    void route(const tile::TileObject *tile);
    void openAddFlow(const tile::TileObject &tile);
    void showError(const QString &message);
    void deliverPendingError();

    ui::ViewFactory _homeView;
    std::optional<QString> _pendingError;
};

} // namespace app
