#include "zcloud/model/PushNotificationsModel.h"

#include "common/dao/command/ParallelCommand.h"
#include "common/persistence/AppLocalStore.h"
#include "common/utils/ArrayCollectionUtils.h"
#include "common/utils/Utils.h"
#include "nativeextensions/system/System.h"
#include "platform/Timer.h"
#include "zcloud/dao/PushNotificationDAO.h"

#include <algorithm>

using namespace common;
namespace System = nativeextensions::System;

namespace zcloud {
namespace {

/// Each endpoint costs a request, and no household has this many devices.
constexpr size_t MAX_ENDPOINTS = 500;

PushNotificationObject thisDevice()
{
    return {.type = Utils::isAndroid() ? "GCM" : "APNS",
            .deviceId = System::deviceId(),
            .name = System::deviceName(),
            .token = AppLocalStore::load(PushNotificationsModel::TOKEN_KEY).value_or(QString()),
            .active = true};
}

} // namespace

PushNotificationsModel::PushNotificationsModel(DAOHolder *daos, QObject *parent) : BaseArrayModel({}, daos, parent) { }

Token PushNotificationsModel::load()
{
    _operation = std::make_unique<QObject>();
    _records.clear();
    return readList([this](const Summaries &summaries) { loadRecords(summaries); });
}

Token PushNotificationsModel::disablePushNotification()
{
    _operation = std::make_unique<QObject>();
    PushNotificationModel *own = ownRecord();
    if (!own)
        return nullptr;
    // The whole record is written, and the logout may have come before it was read.
    if (own->object() == PushNotificationObject())
        own->setObject(thisDevice());

    const Token token = own->disablePushNotification();
    token->addResponder(_operation.get(), {}, [this, owner = credentials()](const FaultEvent &) {
        platform::Timer::singleShot(RETRY_DELAY, _operation.get(), [this, owner] {
            if (!owner.isEmpty() && credentials() == owner)
                disablePushNotification();
        });
    });
    return token;
}

Token PushNotificationsModel::readList(const std::function<void(const Summaries &)> &then)
{
    const Token token = daos()->getDAO<PushNotificationDAO>()->load(href());
    token->addResponder(_operation.get(), [then](const ResultEvent &event) {
        const QJsonObject list = event.result.toJsonObject();
        if (!list.contains("items"))
            return;
        Summaries summaries;
        for (const QVariant &item : ArrayCollectionUtils::toArrayCollection(list["items"].toVariant()))
            summaries.append(item.toMap());
        then(summaries);
    });
    return token;
}

void PushNotificationsModel::loadRecords(const Summaries &summaries)
{
    Steps steps;
    for (const QVariantMap &summary : summaries) {
        const QString deviceId = summary["deviceId"].toString();
        if (!_records.contains(deviceId) && _records.size() < MAX_ENDPOINTS)
            steps.append([record = addRecord(deviceId, summary["href"].toString())] { return record->load(); });
    }
    ParallelCommand().excecuteArray(steps)->addResponder(_operation.get(),
                                                         [this](const ResultEvent &) { registerIfNeeded(); });
}

void PushNotificationsModel::registerIfNeeded()
{
    const PushNotificationObject wanted = thisDevice();
    PushNotificationModel *own = ownRecord();
    const bool isCurrent =
        own && own->object().active && own->object().token == wanted.token && own->object().name == wanted.name;
    if (wanted.token.isEmpty() || isCurrent)
        return;

    // A token that the cloud knows under another device id takes that record over.
    const auto twin =
        std::ranges::find_if(_records, [&](const auto &entry) { return entry.second->object().token == wanted.token; });
    if (twin != _records.end()) {
        own = own ? own : addRecord(wanted.deviceId, {});
        own->setHref(twin->second->href());
    }

    const auto retry = [this](const FaultEvent &) {
        platform::Timer::singleShot(RETRY_DELAY, _operation.get(), [this] { load(); });
    };
    if (own) {
        own->setObject(wanted);
        own->updatePushNotification()->addResponder(_operation.get(), {}, retry);
    } else {
        PushNotificationModel fresh(daos());
        fresh.setHref(href());
        fresh.setObject(wanted);
        fresh.createPushNotification()->addResponder(
            _operation.get(), [this, wanted](const ResultEvent &) { findCreatedRecord(wanted); }, retry);
    }
}

// At a logout there is time for only one request, so the address of the new record has to be known by then.
void PushNotificationsModel::findCreatedRecord(const PushNotificationObject &created)
{
    readList([this, created](const Summaries &summaries) {
        const auto own = std::ranges::find_if(
            summaries, [&](const QVariantMap &summary) { return summary["deviceId"].toString() == created.deviceId; });
        if (own != summaries.end())
            addRecord(created.deviceId, own->value("href").toString())->setObject(created);
    });
}

PushNotificationModel *PushNotificationsModel::addRecord(const QString &deviceId, const QString &href)
{
    auto &record = _records[deviceId] = std::make_unique<PushNotificationModel>(daos());
    record->setHref(href);
    return record.get();
}

PushNotificationModel *PushNotificationsModel::ownRecord() const
{
    const auto own = _records.find(System::deviceId());
    return own == _records.end() ? nullptr : own->second.get();
}

Credentials PushNotificationsModel::credentials() const
{
    return daos()->getDAO<PushNotificationDAO>()->zcloud()->credentials();
}

} // namespace zcloud
