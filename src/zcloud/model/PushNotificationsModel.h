// Keeps this device's entry in the account's list of push endpoints current.
#pragma once

#include "zcloud/model/BaseArrayModel.h"
#include "zcloud/model/PushNotificationModel.h"
#include "zcloud/model/ZCloudModel.h"

#include <chrono>
#include <map>

namespace zcloud {

/// Each of the two operations ends whatever an earlier one still had to do, its retries included.
class PushNotificationsModel : public BaseArrayModel<PushNotificationModel *>
{
    Q_OBJECT

public:
    /// Where the secure store holds the token that the push service has given this device.
    static constexpr auto TOKEN_KEY = "PushNotification.token";
    static constexpr std::chrono::milliseconds RETRY_DELAY{10'000};

    explicit PushNotificationsModel(DAOHolder *daos = nullptr, QObject *parent = nullptr);

    /// Reads the list and then creates or updates this device's record where needed. The token is that of the reading.
    common::Token load() override;
    /// Answers no token when this device has no record. One that is still being created or looked for is disabled as
    /// soon as it is found, also when the account has been signed out by then.
    common::Token disablePushNotification();

private:
    using Summaries = QList<QVariantMap>;

    common::Token readList(const std::function<void(const Summaries &)> &then);
    void loadRecords(const Summaries &summaries);
    void registerIfNeeded();
    void findCreatedRecord(const PushNotificationObject &created);
    common::Token findAndDisable(const common::Token &search);
    PushNotificationModel *addRecord(const QString &deviceId, const QString &href);
    PushNotificationModel *ownRecord() const;
    Credentials credentials() const;

    std::map<QString, std::unique_ptr<PushNotificationModel>> _records;
    /// The list read or the create, for as long as this device may have a record whose address is not known.
    common::Token _search;
    /// The receiver of the callbacks and timers of the operation under way.
    std::unique_ptr<QObject> _operation;
};

} // namespace zcloud
