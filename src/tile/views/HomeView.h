// The dashboard: a button for each device family, and the ways to add devices and to remove or bring back tiles.
#pragma once

#include "tile/TileManager.h"
#include "tile/menu/MenuListButton.h"
#include "tile/views/BaseView.h"

namespace tile {

class HomeView : public tile::BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(tile::TileManager *tileManager READ tileManager CONSTANT)
    Q_PROPERTY(tile::MenuListButton *menu MEMBER _menu CONSTANT)

public:
    explicit HomeView(MenuListButton *menu);

    static TileManager *tileManager() { return TileManager::getInstance(); }

    Q_INVOKABLE void add();

    /// In delete mode Escape is its Cancel.
    bool takeEscape() override;

private:
    MenuListButton *_menu;
};

} // namespace tile
