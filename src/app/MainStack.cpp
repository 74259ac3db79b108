/*
 * Answers the tile manager's events by pushing and popping screens. While the start screen is
 * active, Execute goes through route(), which may put the dashboard below the tile's screen; later
 * it pushes the tile's screen alone. An error waits in _pendingError until its screen can take it,
 * and the tile manager's displayingErrorMessageView keeps a second error from pushing another
 * screen meanwhile.
 */
#include "app/MainStack.h"

#include "tile/TileManager.h"
#include "tile/views/ErrorMessageView.h"
#include "tile/views/HomeView.h"
#include "tile/views/StartView.h"

using tile::TileEvent;
using tile::TileManager;
using tile::TileObject;
using ui::Transition;

namespace app {

MainStack::MainStack(tile::MenuListButton *homeMenu) : _homeView(ui::viewOf<tile::HomeView>(homeMenu))
{
    TileManager::getInstance()->displayingErrorMessageView = false;
    connect(TileManager::getInstance(), &TileManager::tileEvent, this, &MainStack::handlerTileEvent);
    connect(this, &ViewNavigator::activeViewChanged, this, &MainStack::deliverPendingError);
    push<tile::StartView>();
}

bool MainStack::isReady() const
{
    return !isChangePending() && (!activeViewAs<tile::StartView>() || tile::StartView::hasNoTiles());
}

void MainStack::handlerTileEvent(const TileEvent &event)
{
    using enum TileEvent::Status;
    // A tile without a first screen counts as no tile: Add then does nothing, and Execute can at
    // most lead to the dashboard.
    const TileObject *tile = event.tile && event.tile->firstView ? event.tile : nullptr;
    switch (event.status) {
    case Execute:
        if (isChangePending())
            break; // the second half of a double tap
        if (activeViewAs<tile::StartView>())
            route(tile);
        else if (tile)
            pushView(tile->firstView, QVariant::fromValue(tile->model));
        break;
    case Exit:
        popToFirstView();
        break;
    case Add:
        if (tile)
            openAddFlow(*tile);
        break;
    case Error:
        showError(event.errorMsg);
        break;
    default:
        break;
    }
}

void MainStack::route(const TileObject *tile)
{
    // With two or more tiles enabled the dashboard comes first, so going back from the tile leads
    // there. With one, the tile's screen lies directly on the start screen.
    if (TileManager::getInstance()->enabledTiles() > 1)
        pushView(_homeView, {}, {}, tile ? Transition::SlideRight : Transition::CrossFade);
    if (tile)
        pushView(tile->firstView, QVariant::fromValue(tile->model), {}, Transition::CrossFade);
}

// Going back from the add screen then leads to the tile's own first screen.
void MainStack::openAddFlow(const TileObject &tile)
{
    popView(Transition::None);
    pushView(tile.firstView, {}, {}, Transition::None);
    if (tile.addView)
        pushView(tile.addView);
}

void MainStack::showError(const QString &message)
{
    if (auto *shown = activeViewAs<tile::ErrorMessageView>(); shown && shown->isActive()) {
        shown->setData(message);
        return;
    }
    // Of two errors in quick succession, the first sets the flag and pushes the screen; the second
    // finds the flag set and only replaces the pending message.
    _pendingError = message;
    if (!std::exchange(TileManager::getInstance()->displayingErrorMessageView, true))
        pushView(ui::viewOf<tile::ErrorMessageView>(), message);
    // Should the screen be popped before it is made, nothing else would clear the flag.
    QMetaObject::invokeMethod(this, &MainStack::deliverPendingError, Qt::QueuedConnection);
}

void MainStack::deliverPendingError()
{
    // Both the change of screens and the queued call lead here. Emptying the message first lets
    // only one of them deliver it.
    const auto message = std::exchange(_pendingError, std::nullopt);
    if (auto *shown = activeViewAs<tile::ErrorMessageView>(); shown && message)
        shown->setData(*message);
    TileManager::getInstance()->displayingErrorMessageView = false;
}

} // namespace app
