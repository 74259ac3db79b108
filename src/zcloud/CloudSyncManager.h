// Asks the lists of devices to bring themselves in step with the cloud, at a login and every two minutes after it.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"
#include "zcloud/CloudSyncItem.h"
#include "zcloud/ICloudSync.h"

namespace zcloud {

class LoginModel;

/// It also keeps the date of each list's last change, so that a list can skip a reload.
class CloudSyncManager : public common::RecordStore<CloudSyncItem>, public platform::Singleton<CloudSyncManager>
{
public:
    /// What the cloud still has to hear about a local record. The numbers are stored.
    enum State {
        NONE = 0,
        INSERT = 1,
        UPDATE = 2,
        DELETE = 3,
        DELETE_DONE = 4, ///< made and deleted before the cloud heard of it
    };

    /// No date of the cloud equals it, so a list that has it reloads.
    static const QDateTime EMPTY_DATE;

    static CloudSyncManager *instance() { return getInstance(); }

    // The state of a record after a local insert, update or delete.
    static State stateInsert(State state) { return state == DELETE ? UPDATE : INSERT; }
    static State stateUpdate(State state) { return state == INSERT ? INSERT : UPDATE; }
    static State stateDelete(State state) { return state == DELETE ? NONE : state == INSERT ? DELETE_DONE : DELETE; }

    /// Null until the application has handed it over.
    static LoginModel *loginModel();
    void setLoginModel(LoginModel *loginModel);

    /// False also while nobody is signed in.
    bool enabled() const;
    void setEnabled(bool enabled);

    /// Registers the list, which is a QObject, for as long as it lives. Its first turn comes with the others'.
    void sync(ICloudSync *list);

    // For a name that was never registered, reading gives an invalid date or false, and writing does nothing.
    QDateTime getLastChanged(const QString &name) const;
    void setLastChanged(const QString &name, const QDateTime &date);
    bool isSynchronized(const QString &name) const;
    void setSynchronized(const QString &name, bool synchronized);

private:
    friend Singleton;
    CloudSyncManager();

    CloudSyncItem *find(const QString &name) const;
    void checkTimer();
    void syncAll();

    QPointer<LoginModel> _loginModel;
    bool _enabled = true;
    platform::Timer _timer{std::chrono::minutes(2)};
};

} // namespace zcloud
