#include "tile/TileManager.h"

#include "common/utils/Assign.h"
#include "common/utils/BuildSettingsLoader.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "tile/persistence/ApplicationPersistenceManager.h"

#include <QLoggingCategory>

using common::assign;

namespace tile {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.tile.TileManager")

using enum TileEvent::Status;

} // namespace

TileManager::TileManager()
{
    auto *store = ApplicationPersistenceManager::getInstance();
    connect(store, &ApplicationPersistenceManager::persistedDataLoaded, this, [this] {
        _storeLoaded = true;
        if (std::exchange(_waitsForStore, false))
            initializeTiles();
    });
    store->loadData();
}

void TileManager::setEnabledTiles(int count)
{
    assign(this, _enabledTiles, count, &TileManager::enabledTilesChanged);
}

void TileManager::setMustSkipHomeView(std::optional<bool> skip)
{
    assign(this, _mustSkipHomeView, skip, &TileManager::mustSkipHomeViewChanged);
}

QList<TileObject *> TileManager::tiles() const
{
    QList<TileObject *> all;
    for (const TileItem &item : _tiles)
        all.append(item.instance());
    return all;
}

QList<TileObject *> TileManager::tilesWith(std::optional<TileObject::Status> status) const
{
    QList<TileObject *> found = tiles();
    found.removeIf([status](const TileObject *tile) { return tile->status() != status; });
    return found;
}

QList<TileObject *> TileManager::tilesWithAddView() const
{
    QList<TileObject *> found = getActiveTiles();
    found.removeIf([](const TileObject *tile) { return !tile->addView; });
    return found;
}

void TileManager::initializeTiles()
{
    // A tile stores its status as it initializes, which would overwrite what the store has yet to deliver.
    _waitsForStore = !_storeLoaded;
    if (_waitsForStore || _initialized)
        return;

    for (TileObject *tile : tiles()) {
        if (tile->status() != Deleted)
            tile->initialize();
        connect(tile, &TileObject::tileEvent, this, &TileManager::onTileEvent);
        const FXGIconButton *button = tile->dashboardUI();
        connect(button, &FXGIconButton::enterDeleteState, this, [this, button] { onEnterDeleteState(button); });
    }
    if (_tiles.size() == 1)
        setMustSkipHomeView(true);
    else if (countActiveTiles() > 1)
        setMustSkipHomeView(false);
    addtilesUI();
    _initialized = true;
    emit tilesInitialized();
}

void TileManager::rescanTiles()
{
    for (TileObject *tile : tiles()) {
        if (tile->status() == Active)
            continue;
        tile->exit();
        tile->setStatus(std::nullopt);
        tile->initialize();
        tile->dashboardUI()->setVisible(true);
    }
    addtilesUI();
}

void TileManager::exit()
{
    for (TileObject *tile : tiles())
        tile->exit();
}

void TileManager::onTileEvent(const TileEvent &event)
{
    switch (event.status) {
    case Inactive:
    case Deleted:
        event.tile->exit();
        [[fallthrough]];
    case Active:
        addtilesUI();
        refreshMustSkipHomeView();
        break;
    case Execute:
        emit tileEvent(event);
        // Buttons that were hidden and never applied would otherwise stay out of sight for the rest of the run.
        cancelDeleteState();
        break;
    default:
        break;
    }
}

void TileManager::addtilesUI()
{
    QList<TileObject *> active = getActiveTiles();
    std::ranges::stable_sort(active, {}, &TileObject::order);
    QObjectList buttons;
    for (const TileObject *tile : active)
        buttons.append(tile->dashboardUI());
    if (buttons == _buttons.items())
        return;
    _buttons.setItems(buttons);
    emit numberOfTileObjectsChanged();
}

void TileManager::refreshMustSkipHomeView()
{
    emit deletedTilesChanged();
    if (_mustSkipHomeView.value_or(true))
        setMustSkipHomeView(countActiveTiles() == 1);
}

void TileManager::onEnterDeleteState(const FXGIconButton *pressed)
{
    setInDeleteState(true);
    // Only the pressed button still has a click coming that must not hide it.
    for (const TileObject *tile : tiles()) {
        if (tile->dashboardUI() != pressed)
            tile->dashboardUI()->firstClickSkipped = true;
    }
}

void TileManager::setInDeleteState(bool on)
{
    if (std::exchange(_isInDeleteState, on) == on)
        return;
    for (const TileObject *tile : tiles()) {
        if (!on)
            tile->dashboardUI()->firstClickSkipped = false;
        if (!on || tile->status() == Active)
            tile->dashboardUI()->setDeleteState(on);
    }
    emit isInDeleteStateChanged();
}

void TileManager::applyDeleteState()
{
    exitDeleteState();
    for (TileObject *tile : getActiveTiles()) {
        if (!tile->dashboardUI()->isVisible())
            tile->setStatus(Deleted);
    }
}

void TileManager::cancelDeleteState()
{
    for (const TileObject *tile : tiles())
        tile->dashboardUI()->setVisible(true);
    exitDeleteState();
}

void TileManager::handleError(const QString &source, const QString &message)
{
    if (message.isEmpty())
        return;
    qCDebug(lc) << "An error from" << source;
    emit tileEvent({Error, nullptr, message});
}

QString TileManager::versionString()
{
    if (!_versionString) {
        _versionString =
            common::LocalizationUtils::getString("popups.home.about.version") + u' ' + common::Utils::versionNumber();
        const QStringList parts = common::BuildSettingsLoader::getSettingValue("date").value_or("").split(u'.');
        const QDate date = parts.size() == 3 ? QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt()) : QDate();
        if (date.isValid())
            *_versionString += " (" + date.toString(Qt::ISODate) + u')';
    }
    return *_versionString;
}

} // namespace tile
