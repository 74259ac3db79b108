/*
 * Lists the tiles that have a screen for adding something and opens the chosen one. The tiles are
 * fetched once at construction, so a row's index keeps its meaning between rows and choose.
 */
#include "tile/views/AddView.h"

#include "common/utils/LocalizationUtils.h"
#include "tile/TileManager.h"

namespace tile {

AddView::AddView() : _tiles(TileManager::getInstance()->tilesWithAddView())
{
    setTitle(common::LocalizationUtils::getString("views.home.AddView.title"));
    setContentPadding(10);
    for (const TileObject *tile : TileManager::getInstance()->deletedTiles()) {
        if (tile->addView)
            _removed.append(tile->toString());
    }
    connect(this, &View::closeClicked, this, &View::pop);
}

QVariantList AddView::rows() const
{
    QVariantList rows;
    for (const TileObject *tile : _tiles)
        rows.append(QVariantMap{{"label", tile->toString()}, {"styleName", tile->dashboardUI()->styleName()}});
    return rows;
}

void AddView::choose(int row)
{
    // value gives null for a row out of range, and a tap on an inactive screen is ignored.
    if (TileObject *tile = _tiles.value(row); tile && isActive())
        TileManager::getInstance()->goToAddView(tile);
}

} // namespace tile
