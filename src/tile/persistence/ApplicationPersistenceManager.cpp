/*
 * Keeps one AppData record in memory and stores it through HTTP or a file. Readers and setters go
 * through record(), which makes an empty record when none is there, so they work before a load has
 * finished. When a later load brings another record, onLoaded merges the one used so far into it.
 */
#include "tile/persistence/ApplicationPersistenceManager.h"

#include "common/persistence/DataOverFile.h"
#include "common/persistence/DataOverHTTP.h"
#include "common/utils/Utils.h"

namespace tile {
namespace {

constexpr auto STATUS = "status";
constexpr auto DELETED = "Deleted";
constexpr auto SEEN_ONCE = "tileHaveBeenSeenOnce";

} // namespace

ApplicationPersistenceManager::ApplicationPersistenceManager() : RecordStore("AppMeta.dat")
{
    if (common::Utils::isDesktop() && common::DataOverHTTP::isConfigured())
        setEngine<common::DataOverHTTP>();
    else
        setEngine<common::DataOverFile>();
    connect(this, &PersistedDataManager::persistedDataLoaded, this, &ApplicationPersistenceManager::onLoaded);
}

void ApplicationPersistenceManager::onLoaded()
{
    // This call comes first because it guarantees an element for first() below. The first load
    // finds no previous record, and a load that kept the same object has nothing to merge.
    const AppData &loaded = record();
    const auto previous = std::exchange(_recordInUse, data().first());
    if (previous && previous.get() != &loaded)
        carryOver(*previous);
}

// The cloud has answered late, and the application has gone ahead with a fresh record. Removals count from both.
void ApplicationPersistenceManager::carryOver(const AppData &provisional)
{
    AppData &loaded = record();
    if (provisional.viewName)
        loaded.viewName = provisional.viewName;
    loaded.hasAddedACamOnce |= provisional.hasAddedACamOnce;

    QVariantMap tiles = loaded.tilesStatus.value_or(QVariantMap());
    // getTileStatus reads the loaded record here, so this must run before tilesStatus is replaced
    // below. It leaves just the keys that the loaded record marks as deleted.
    _lateRemovals = tiles.keys();
    _lateRemovals.removeIf([this](const QString &statusKey) { return getTileStatus(statusKey) != DELETED; });

    const QVariantMap changed = provisional.tilesStatus.value_or(QVariantMap());
    for (const auto &[statusKey, entry] : changed.asKeyValueRange()) {
        // If the loaded record has A as deleted and the provisional one has other statuses for A
        // and B, A stays deleted and B is taken over. An entry without a status, such as one that
        // only has the seen flag, is not carried over.
        if (!_lateRemovals.contains(statusKey) && !entry.toMap().value(STATUS).isNull())
            tiles.insert(statusKey, entry);
    }
    loaded.tilesStatus = tiles;
}

AppData &ApplicationPersistenceManager::record()
{
    if (data().isEmpty())
        data().append(std::make_shared<AppData>());
    return *data().first();
}

void ApplicationPersistenceManager::setViewName(const QString &name)
{
    // The exchange writes the new name and yields the old one, so an unchanged name causes neither
    // a store nor a signal.
    if (std::exchange(record().viewName, name) == name)
        return;
    storeData();
    emit viewNameChanged();
}

void ApplicationPersistenceManager::setHasAddedACamOnce(bool offered)
{
    if (std::exchange(record().hasAddedACamOnce, offered) == offered)
        return;
    storeData();
    emit hasAddedACamOnceChanged();
}

// A missing tile, a null status and an empty one all come back as no status.
std::optional<QString> ApplicationPersistenceManager::getTileStatus(const QString &statusKey)
{
    const QString status = tileValue(statusKey, STATUS).toString();
    return status.isEmpty() ? std::nullopt : std::optional(status);
}

void ApplicationPersistenceManager::setTileStatus(const QString &statusKey, const std::optional<QString> &status)
{
    // Such a tile is still running and may report a status, which would overwrite the stored
    // removal.
    if (status && _lateRemovals.contains(statusKey))
        return;
    _lateRemovals.removeOne(statusKey); // none is how the user brings a tile back
    setTileValue(statusKey, STATUS, status ? QVariant(*status) : QVariant::fromValue(nullptr));
}

bool ApplicationPersistenceManager::getTileHaveBeenSeenOnce(const QString &statusKey)
{
    return tileValue(statusKey, SEEN_ONCE).toBool();
}

void ApplicationPersistenceManager::setTileHaveBeenSeenOnce(const QString &statusKey, bool seen)
{
    setTileValue(statusKey, SEEN_ONCE, seen);
}

QVariant ApplicationPersistenceManager::tileValue(const QString &statusKey, const QString &name)
{
    return record().tilesStatus.value_or(QVariantMap()).value(statusKey).toMap().value(name);
}

void ApplicationPersistenceManager::setTileValue(const QString &statusKey, const QString &name, const QVariant &value)
{
    // The nested maps are values, so the entry is copied out, changed and put back at both levels.
    // Its other values survive: setting the seen flag keeps the status.
    QVariantMap tiles = record().tilesStatus.value_or(QVariantMap());
    QVariantMap entry = tiles.value(statusKey).toMap();
    entry.insert(name, value);
    tiles.insert(statusKey, entry);
    record().tilesStatus = tiles;
    storeData();
}

} // namespace tile
