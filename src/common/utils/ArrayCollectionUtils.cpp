/*
 * Sorts a value by its type id into nothing, a list or a single value.
 */
#include "common/utils/ArrayCollectionUtils.h"

#include <QJsonValue>

namespace common::ArrayCollectionUtils {

QVariantList toArrayCollection(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::QJsonValue:
        // Unwrapped and sorted again, so a JSON null gives an empty list and a JSON array its
        // elements.
        return toArrayCollection(value.toJsonValue().toVariant());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonArray:
        return value.toList();
    default:
        return {value};
    }
}

} // namespace common::ArrayCollectionUtils
