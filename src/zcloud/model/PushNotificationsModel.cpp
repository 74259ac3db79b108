#include "zcloud/model/PushNotificationsModel.h"

#include "common/dao/command/ParallelCommand.h"
#include "common/dao/command/Sequence.h"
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

QList<QVariantMap> summariesIn(const QJsonObject &list)
{
    QList<QVariantMap> summaries;
    for (const QVariant &item : ArrayCollectionUtils::toArrayCollection(list["items"].toVariant()))
        summaries.append(item.toMap());
    return summaries;
}

/// Empty when this device is not in the list.
QString ownHrefIn(const QList<QVariantMap> &summaries)
{
    const auto own = std::ranges::find(summaries, System::deviceId(),
                                       [](const QVariantMap &summary) { return summary["deviceId"].toString(); });
    return own == summaries.end() ? QString() : own->value("href").toString();
}

} // namespace

PushNotificationsModel::PushNotificationsModel(DAOHolder *daos, QObject *parent) : BaseArrayModel({}, daos, parent) { }

Token PushNotificationsModel::load()
{
    _operation = std::make_unique<QObject>();
    _records.clear();
    const Token token = readList([this](const Summaries &summaries) {
        _search = nullptr;
        loadRecords(summaries);
    });
    _search = href().isEmpty() || thisDevice().token.isEmpty() ? nullptr : token;
    return token;
}

Token PushNotificationsModel::disablePushNotification()
{
    _operation = std::make_unique<QObject>();
    const Token search = std::exchange(_search, nullptr);
    PushNotificationModel *own = ownRecord();
    if (!own)
        return search ? findAndDisable(search) : nullptr;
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
        if (list.contains("items"))
            then(summariesIn(list));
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
        _search = fresh.createPushNotification();
        _search->addResponder(
            _operation.get(), [this, wanted](const ResultEvent &) { findCreatedRecord(wanted); }, retry);
    }
}

// With the address of the new record at hand, the logout gets by with one request.
void PushNotificationsModel::findCreatedRecord(const PushNotificationObject &created)
{
    readList([this, created](const Summaries &summaries) {
        if (const QString ownHref = ownHrefIn(summaries); !ownHref.isEmpty())
            addRecord(created.deviceId, ownHref)->setObject(created);
    });
}

// This outlasts the logout, so it has a copy of the credentials, which goes with its end or with the next login.
Token PushNotificationsModel::findAndDisable(const Token &search)
{
    auto *leaving = new ZCloudModel(_operation.get());
    leaving->setUserId(credentials().userId);
    leaving->setPassword(credentials().password);

    const auto own = std::make_shared<PushNotificationModel>();
    own->setObject(thisDevice());
    own->update({{"active", false}});

    const Step find = [leaving, own, list = href()] {
        const Token token = PushNotificationDAO(leaving).load(list);
        token->addResponder(leaving, [own](const ResultEvent &event) {
            own->setHref(ownHrefIn(summariesIn(event.result.toJsonObject())));
        });
        return token;
    };
    const Step disable = [leaving, own] {
        return own->href().isEmpty() ? nullptr : PushNotificationDAO(leaving).updatePushNotification(own.get());
    };
    const Token token = Sequence(leaving, false, {[search] { return search; }, find, disable}).execute();
    token->addResponder(leaving, [leaving](const ResultEvent &) { leaving->deleteLater(); });
    return token;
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
