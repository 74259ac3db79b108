/*
 * Converts a list's sync record to a property map for storage and back.
 */
#include "zcloud/CloudSyncItem.h"

#include "common/utils/DateTimeISO8601.h"

namespace zcloud {

void CloudSyncItem::init(const QVariantMap &value)
{
    uniqueName = value["uniqueName"].toString();
    if (value.contains("lastChanged")) {
        const QVariant date = value["lastChanged"];
        // The date may come as a QDateTime or as ISO 8601 text, and both are accepted. Without the
        // key, lastChanged keeps its value.
        lastChanged = date.typeId() == QMetaType::QDateTime ? date.toDateTime()
                                                            : common::DateTimeISO8601::fromString(date.toString());
    }
}

QVariantMap CloudSyncItem::storedProperties() const
{
    return {{"uniqueName", uniqueName},
            {"lastChanged", lastChanged.isValid() ? QVariant(lastChanged) : QVariant::fromValue(nullptr)},
            {"synchronized", synchronized}};
}

} // namespace zcloud
