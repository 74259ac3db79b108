#include "tile/persistence/ApplicationPersistenceManager.h"

#include "common/persistence/DataOverFile.h"
#include "common/persistence/DataOverHTTP.h"
#include "common/utils/Utils.h"

namespace tile {
namespace {

constexpr auto STATUS = "status";
constexpr auto SEEN_ONCE = "tileHaveBeenSeenOnce";

} // namespace

ApplicationPersistenceManager::ApplicationPersistenceManager() : RecordStore("AppMeta.dat")
{
    if (common::Utils::isDesktop() && common::DataOverHTTP::isConfigured())
        setEngine<common::DataOverHTTP>();
    else
        setEngine<common::DataOverFile>();
}

AppData &ApplicationPersistenceManager::record()
{
    if (data().isEmpty())
        data().append(std::make_shared<AppData>());
    return *data().first();
}

void ApplicationPersistenceManager::setViewName(const QString &name)
{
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

std::optional<QString> ApplicationPersistenceManager::getTileStatus(const QString &statusKey)
{
    const QString status = tileValue(statusKey, STATUS).toString();
    return status.isEmpty() ? std::nullopt : std::optional(status);
}

void ApplicationPersistenceManager::setTileStatus(const QString &statusKey, const std::optional<QString> &status)
{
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
    QVariantMap tiles = record().tilesStatus.value_or(QVariantMap());
    QVariantMap entry = tiles.value(statusKey).toMap();
    entry.insert(name, value);
    tiles.insert(statusKey, entry);
    record().tilesStatus = tiles;
    storeData();
}

} // namespace tile
