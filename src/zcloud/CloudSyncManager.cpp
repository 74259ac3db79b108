/*
 * Keeps one record per list name, stored in a file, and calls syncData on the registered lists at
 * each timer tick. The timer runs only while syncing is enabled and, if a login model is set,
 * someone is logged in; checkTimer applies this after each change of either.
 */
#include "zcloud/CloudSyncManager.h"

#include "common/persistence/DataOverFile.h"
#include "zcloud/model/LoginModel.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zcloud {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.zcloud.CloudSyncManager")
}

const QDateTime CloudSyncManager::EMPTY_DATE(QDate(1899, 12, 31), QTime(0, 0));

CloudSyncManager::CloudSyncManager() : RecordStore("CloudMeta.dat")
{
    // The engine has to be set before loadData can read through it.
    setEngine<common::DataOverFile>();
    loadData();
    connect(&_timer, &platform::Timer::tick, this, &CloudSyncManager::syncAll);
}

LoginModel *CloudSyncManager::loginModel()
{
    return existingInstance() ? existingInstance()->_loginModel : nullptr;
}

void CloudSyncManager::setLoginModel(LoginModel *loginModel)
{
    // A replaced login model must no longer start or stop the timer.
    if (_loginModel)
        _loginModel->disconnect(this);
    _loginModel = loginModel;
    connect(loginModel, &LoginModel::isLoggedInChanged, this, &CloudSyncManager::checkTimer);
    checkTimer();
}

bool CloudSyncManager::enabled() const
{
    return _enabled && (!_loginModel || _loginModel->isLoggedIn());
}

void CloudSyncManager::setEnabled(bool enabled)
{
    _enabled = enabled;
    checkTimer();
}

// A record read from the file is reused, so its last change survives a restart. The list is held
// weakly and is not owned.
void CloudSyncManager::sync(ICloudSync *list)
{
    CloudSyncItem *item = find(list->uniqueName());
    if (!item) {
        item = data().emplaceBack(std::make_shared<CloudSyncItem>()).get();
        item->uniqueName = list->uniqueName();
    }
    item->model = &dynamic_cast<QObject &>(*list);
}

QDateTime CloudSyncManager::getLastChanged(const QString &name) const
{
    const CloudSyncItem *item = find(name);
    return item ? item->lastChanged : QDateTime();
}

// A name without a record is ignored, so the list must go through sync() first.
void CloudSyncManager::setLastChanged(const QString &name, const QDateTime &date)
{
    if (CloudSyncItem *item = find(name)) {
        item->lastChanged = date;
        storeData();
    }
}

bool CloudSyncManager::isSynchronized(const QString &name) const
{
    const CloudSyncItem *item = find(name);
    return item && item->synchronized;
}

void CloudSyncManager::setSynchronized(const QString &name, bool synchronized)
{
    if (CloudSyncItem *item = find(name))
        item->synchronized = synchronized;
}

CloudSyncItem *CloudSyncManager::find(const QString &name) const
{
    const auto item = std::ranges::find(data(), name, &CloudSyncItem::uniqueName);
    return item == data().end() ? nullptr : item->get();
}

void CloudSyncManager::checkTimer()
{
    if (!enabled()) {
        _timer.stop();
    } else if (!_timer.running()) {
        // A timer already running is left alone, so a repeated call triggers no extra round. The
        // first round runs at once instead of waiting for a tick.
        _timer.start();
        syncAll();
    }
}

void CloudSyncManager::syncAll()
{
    // Iterates over a copy, because syncData may register another list and so append to the data.
    for (const auto &item : List(data())) {
        try {
            // The pointer is null for a record whose list has not registered in this run or has
            // been destroyed; it is skipped.
            if (auto *list = dynamic_cast<ICloudSync *>(item->model.get()))
                list->syncData();
        } catch (const std::exception &exception) {
            // A failure is logged here, so the remaining lists still get their turn.
            qCCritical(lc) << item->uniqueName << "could not be synchronised:" << exception.what();
        }
    }
}

} // namespace zcloud
