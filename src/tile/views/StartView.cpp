/*
 * Routes the user to a single tile or to the dashboard, anew at each showing. showFirstTileView()
 * checks whether the tiles are ready: it looks again later, grants a grace time, or goes on to
 * enterFirstView(), which picks the target from the enabled and active tiles. Once TileManager's
 * mustSkipHomeView is set, later showings no longer wait for initializing tiles.
 */
#include "tile/views/StartView.h"

#include "tile/TileManager.h"

#include <QLoggingCategory>

namespace tile {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.tile.views.StartView")

void openDashboard()
{
    emit TileManager::getInstance()->tileEvent({TileEvent::Status::Execute});
}

} // namespace

StartView::StartView()
{
    setActionBarVisible(false);
    connect(&_poll, &platform::Timer::tick, this, &StartView::showFirstTileView);
    connect(&_grace, &platform::Timer::tick, this, &StartView::enterFirstView);
}

bool StartView::hasNoTiles()
{
    return TileManager::getInstance()->enabledTiles() == 0;
}

void StartView::onAddedToStage()
{
    listen(TileManager::getInstance(), &TileManager::tilesInitialized, &StartView::showFirstTileView);
    showFirstTileView();
}

void StartView::onRemovedFromStage()
{
    // A tick after the screen has gone must not route the user.
    _poll.stop();
    _grace.stop();
}

void StartView::showFirstTileView()
{
    qCDebug(lc) << "StartView.preinitializeHandler";
    // tilesInitialized may arrive while a timer runs, so both are reset before the state is judged
    // anew.
    _poll.reset();
    _grace.reset();

    const auto *manager = TileManager::getInstance();
    if (!manager->areTilesInitialized()) {
        _poll.start();
    } else if (const auto skip = manager->mustSkipHomeView()) {
        // The optional holds an answer, be it true or false, so no tile needs to be waited for.
        qCDebug(lc) << "StartView.preinitializeHandler mustSkipHomeView was already set to" << *skip;
        enterFirstView();
    } else if (manager->countInitializingTiles() > 0) {
        qCDebug(lc) << "StartView. Waiting for TileObjects to initialize...";
        // When the time is up, enterFirstView() goes by the tiles that are active then, even if
        // others are still initializing.
        _grace.start();
    } else {
        qCDebug(lc) << "No initializing TileObject, -> StartView.enterFirstView";
        enterFirstView();
    }
}

void StartView::enterFirstView()
{
    if (!isActive())
        return;
    auto *manager = TileManager::getInstance();
    if (manager->enabledTiles() == 1) {
        if (const TileObject *tile = manager->getSingleTile(); tile->firstView)
            pushView(tile->firstView, QVariant::fromValue(tile->model));
        return;
    }

    qCDebug(lc) << "StartView.enterFirstView";
    const qsizetype active = manager->countActiveTiles();
    // An optional that is not set does not equal false, so a first decision goes on to the count.
    if (manager->mustSkipHomeView() == false) {
        qCDebug(lc) << "StartView. Have already seen more than one TileObject, open HomeView.";
        openDashboard();
    } else if (active == 0) {
        qCDebug(lc) << "No active Tile could be found. Displaying HomeView instead.";
        manager->setMustSkipHomeView(false);
        openDashboard();
    } else if (active == 1) {
        TileObject *tile = manager->getFirstActiveTile();
        qCDebug(lc).noquote() << "StartView. Must go directly to" << tile->toString();
        manager->setMustSkipHomeView(true);
        tile->execute();
    } else {
        qCDebug(lc) << "Found" << active << "ACTIVE TileObjects, display HomeView.";
        openDashboard();
    }
    emit routed();
}

} // namespace tile
