/*
 * Loads the account's gateways in two stages: the list of links first, then one record for each
 * link, requested in parallel. The finished records replace the old ones together, once all of
 * them have loaded. Two checks guard this path: the date kept in CloudSyncManager skips a list
 * that has not changed, and a counter raised by clear() voids loads begun before it. A timer polls
 * the statuses separately.
 */
#include "domvari/model/DomvariGatewaysModel.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "common/dao/command/ParallelCommand.h"
#include "common/dao/command/Sequence.h"
#include "common/utils/DateTimeISO8601.h"
#include "domvari/dao/DomvariGatewayDAO.h"
#include "zcloud/CloudSyncManager.h"

#include <QJsonArray>

using namespace common;
using zcloud::CloudSyncManager;

namespace domvari {

DomvariGatewaysModel::DomvariGatewaysModel() : _lastChanged(platform::Clock::current().now())
{
    connect(&_statusTimer, &platform::Timer::tick, this, &DomvariGatewaysModel::pollStatus);
}

Token DomvariGatewaysModel::load()
{
    if (href().isEmpty())
        return AsyncTokenCacheResponse::succeeded();
    const Token list = daos()->getDAO<DomvariGatewayDAO>()->loadGateways(href());
    const auto loadRecords = [this, list = std::weak_ptr(list), clearCount = _clearCount] {
        // An answer that arrives after clear() belongs to the former sign-in and must not touch
        // the date or the count.
        return clearCount == _clearCount ? loadGateways(list.lock()->result().toJsonObject()) : nullptr;
    };
    return Sequence(this, true, {[&list] { return list; }, loadRecords}).execute();
}

Token DomvariGatewaysModel::loadGateways(const QJsonObject &answer)
{
    if (answer.contains("lastChanged"))
        _lastChanged = DateTimeISO8601::fromString(answer["lastChanged"].toString());
    const QJsonValue listed = answer["items"];
    if (_lastChanged == CloudSyncManager::getInstance()->getLastChanged(UNIQUE_NAME) || listed.isUndefined())
        return nullptr;
    // A lone object counts as a list of one. Null gives an empty list, unlike a missing member,
    // which has ended the load above.
    const QJsonArray links = listed.isObject() ? QJsonArray{listed} : listed.toArray();
    if (links.size() > MAX_GATEWAYS)
        return AsyncTokenCacheResponse::failed(Fault::of(AnswerError("The list names too many gateways")));

    QList<GatewayPtr> records;
    Steps loads;
    for (const QJsonValue link : links) {
        const GatewayPtr record = records.emplace_back(std::make_shared<DomvariGatewayModel>(daos()));
        record->setHref(link["href"].toString());
        record->hrefSessions = hrefSessions;
        loads.append([record] { return record->load(); });
    }
    // Set before the records load, so the count stands even if one of them fails.
    _gatewayCount = int(records.size());

    Token token = ParallelCommand().excecuteArray(loads);
    // The date is stored only on success: after a failure the next load still finds the list
    // changed and tries again. It is captured because another answer may move _lastChanged
    // meanwhile.
    token->addResponder(this, [this, records, date = _lastChanged, clearCount = _clearCount](const ResultEvent &) {
        if (clearCount != _clearCount)
            return;
        CloudSyncManager::getInstance()->setLastChanged(UNIQUE_NAME, date);
        _loadedDone = true;
        setItems(records);
        emit loaded();
    });
    return token;
}

Token DomvariGatewaysModel::forceRefresh()
{
    CloudSyncManager::getInstance()->setLastChanged(UNIQUE_NAME, DateTimeISO8601::fromString({}));
    return load();
}

// Without its address the list is not asked for in the name of whoever signs in next.
void DomvariGatewaysModel::clear()
{
    ++_clearCount;
    _gatewayCount = 0;
    _loadedDone = false;
    setHref({});
    setItems({});
}

GatewayPtr DomvariGatewaysModel::getGateway(const QString &gatewayId) const
{
    const auto found = std::ranges::find(items(), gatewayId, &DomvariGatewayModel::gatewayId);
    // An empty id finds nothing, even if a record's own id is empty.
    return gatewayId.isEmpty() || found == items().end() ? nullptr : *found;
}

void DomvariGatewaysModel::setCheckGatewayStatus(bool check)
{
    if (check) {
        pollStatus();
        _statusTimer.start();
    } else {
        _statusTimer.stop();
    }
}

void DomvariGatewaysModel::pollStatus()
{
    if (!CloudSyncManager::getInstance()->enabled() || href().isEmpty())
        return;
    // Success and failure share this handler; a poll skipped above emits nothing.
    const auto ended = [this](const auto &) { emit statusPolled(); };
    daos()->getDAO<DomvariGatewayDAO>()->loadGatewaysStatus(*this)->addResponder(this, ended, ended);
}

} // namespace domvari
