// The application metadata store: each tile's status, the last screen, and whether a camera was offered.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "platform/Singleton.h"
#include "tile/persistence/AppData.h"

namespace tile {

/// Desktops keep it behind the cloud's form API when `cloud.store` is set; else it is the file "AppMeta.dat".
/// Every setter stores at once.
class ApplicationPersistenceManager : public common::RecordStore<AppData>,
                                      public platform::Singleton<ApplicationPersistenceManager>
{
    Q_OBJECT

public:
    std::optional<QString> viewName() { return record().viewName; }
    void setViewName(const QString &name);

    /// The camera list has made its one-time offer to add a camera.
    bool hasAddedACamOnce() { return record().hasAddedACamOnce; }
    void setHasAddedACamOnce(bool offered);

    std::optional<QString> getTileStatus(const QString &statusKey);
    void setTileStatus(const QString &statusKey, const std::optional<QString> &status);
    bool getTileHaveBeenSeenOnce(const QString &statusKey);
    void setTileHaveBeenSeenOnce(const QString &statusKey, bool seen);

signals:
    void viewNameChanged();
    void hasAddedACamOnceChanged();

private:
    friend Singleton;
    ApplicationPersistenceManager();

    AppData &record();
    void onLoaded();
    void carryOver(const AppData &provisional);
    QVariant tileValue(const QString &statusKey, const QString &name);
    void setTileValue(const QString &statusKey, const QString &name, const QVariant &value);

    /// The record that the latest load has left.
    std::shared_ptr<AppData> _recordInUse;
    /// The tiles whose removal became known only after they had started. They stay for this run, but do not undo it.
    QStringList _lateRemovals;
};

} // namespace tile
