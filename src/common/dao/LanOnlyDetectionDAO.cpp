#include "common/dao/LanOnlyDetectionDAO.h"

#include "common/utils/MobileConnectionManager.h"
#include "nativeextensions/networkinfo/NetworkInfo.h"
#include "platform/HttpCall.h"

#include <QUrlQuery>

#include <algorithm>

namespace common {
namespace {

/// Where the system cannot tell, the ping finds out.
bool isInternetReachable()
{
    try {
        return nativeextensions::NetworkInfo::isInternetReachable();
    } catch (const std::runtime_error &) {
        return true;
    }
}

} // namespace

LanOnlyDetectionDAO::LanOnlyDetectionDAO(QObject *parent) : QObject(parent)
{
    connect(MobileConnectionManager::getInstance(), &MobileConnectionManager::connectionTypeChanged, this,
            &LanOnlyDetectionDAO::reportToAll);
    connect(&_checkTimer, &SuspendTimer::tick, this, &LanOnlyDetectionDAO::check);
    reportToAll();
}

void LanOnlyDetectionDAO::addListener(const QObject *receiver, Listener listener)
{
    _subscriptions.append({receiver, std::move(listener)});
    report({_subscriptions.last()});
    reportToAll();
    if (!_checkTimer.running()) {
        _checkTimer.start();
        check();
    }
}

void LanOnlyDetectionDAO::removeListener(const QObject *receiver)
{
    _subscriptions.removeIf([&](const Subscription &each) { return !each.receiver || each.receiver == receiver; });
    reportToAll();
}

void LanOnlyDetectionDAO::changeOnlineStatus(bool online)
{
    if (std::exchange(_online, online) != online)
        reportToAll();
}

QString LanOnlyDetectionDAO::statusInfo() const
{
    const bool active = std::ranges::any_of(_subscriptions, [](const Subscription &each) { return each.receiver; });
    return QString("active: %1 | connection type: %2 | ")
        .arg(active ? "true" : "false", toString(MobileConnectionManager::getInstance()->connectionType()));
}

void LanOnlyDetectionDAO::report(const QList<Subscription> &audience)
{
    const Status status = !MobileConnectionManager::getInstance()->isConnected() ? Status::OFFLINE
                          : _online                                              ? Status::ONLINE
                                                                                 : Status::LAN_ONLY;
    if (std::exchange(_status, status) == status && status != Status::LAN_ONLY)
        return;
    for (const Subscription &subscription : audience) {
        if (subscription.receiver)
            subscription.listener({_status});
    }
}

void LanOnlyDetectionDAO::check()
{
    if (_checkOnlineUrl.isEmpty())
        return;
    if (!MobileConnectionManager::getInstance()->isConnected() || !isInternetReachable()) {
        changeOnlineStatus(false);
        return;
    }
    if (_online)
        return;

    reportToAll();
    QUrl url = _checkOnlineUrl;
    QUrlQuery query(url);
    query.addQueryItem("t", QString::number(platform::Clock::current().now().toMSecsSinceEpoch()));
    url.setQuery(query);
    platform::HttpCall::send({.url = url, .timeout = _checkOnlineTimeout}, this,
                             [this](const platform::HttpResponse &response) {
                                 using enum platform::HttpResponse::Error;
                                 changeOnlineStatus(response.error == None || response.error == TooLarge);
                             });
}

} // namespace common
