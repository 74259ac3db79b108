/*
 * Shows the stored inbox as rows and reports a tapped row by its gateway. The inbox is read afresh
 * when the screen is shown and after clearing, and rowsOf() turns its text into the maps that the
 * layout reads. A tap only emits a signal of TileManager; opening the gateway is left to its
 * listeners.
 */
#include "tile/views/PushNotificationView.h"

#include "common/utils/ArrayCollectionUtils.h"
#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "nativeextensions/push/PushNotification.h"
#include "tile/TileManager.h"

#include <QJsonDocument>

using common::LocalizationUtils::getString;
using nativeextensions::PushNotification;

namespace tile {
namespace {

/// The end of the year 9999; a later time is nonsense, and may not even fit a date.
constexpr double LATEST_TIMESTAMP = 253402300799999;

QString timeOf(const QJsonObject &entry)
{
    bool isNumber = false;
    // Through QVariant a number written as text, such as "1700000000000", is accepted too; a
    // missing timestamp is not.
    const double timestamp = entry["timestamp"].toVariant().toDouble(&isNumber);
    // The negated form also rejects NaN. The check comes before the cast because a double that
    // does not fit qint64 has no defined result.
    if (!isNumber || !(timestamp >= 0 && timestamp <= LATEST_TIMESTAMP))
        return {};
    return common::Utils::getGateFormatter().format(QDateTime::fromMSecsSinceEpoch(qint64(timestamp)));
}

} // namespace

PushNotificationView::PushNotificationView()
    : _clearItem(new MenuListItem("clearInbox", getString("views.home.PushNotificationView.clear"),
                                  "plain_40x40/ClearInbox", this))
{
    setTitle(getString("views.home.PushNotificationView.title"));
    connect(this, &View::closeClicked, this, &View::pop);
}

QVariantList PushNotificationView::rowsOf(const QString &inbox)
{
    QVariantList rows;
    for (const QVariant &value :
         common::ArrayCollectionUtils::toArrayCollection(QJsonDocument::fromJson(inbox.toUtf8()).toVariant())) {
        // An entry that is no object becomes an empty one and still gets a row, with the untitled
        // text as its title.
        const QJsonObject entry = QJsonObject::fromVariantMap(value.toMap());
        rows.append(
            QVariantMap{{"gw_id", nativeextensions::gatewayIdIn(entry)},
                        {"title", entry["title"].toString(getString("views.home.PushNotificationView.untitled"))},
                        {"message", entry["message"].toString()},
                        {"pnTimestamp", timeOf(entry)}});
    }
    return rows;
}

void PushNotificationView::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    onRefreshInbox();
}

void PushNotificationView::onRefreshInbox()
{
    common::assign(this, _pnInbox, rowsOf(PushNotification::inbox()), &PushNotificationView::pnInboxChanged);
}

void PushNotificationView::openEntry(int row)
{
    // Nothing is sent while the screen is inactive or waiting. A row out of range gives an empty
    // id.
    if (isActive() && !waiting())
        emit TileManager::getInstance()->pushNotificationItemEvent(
            {_pnInbox.value(row).toMap().value("gw_id").toString()});
}

void PushNotificationView::clear()
{
    PushNotification::clearInbox();
    onRefreshInbox();
}

} // namespace tile
