// Turns any value into a list, since stores and peers write a list of one as the bare element.
#pragma once

#include <QVariant>

namespace common::ArrayCollectionUtils {

/// Nothing gives an empty list, a list its elements, and any other value a list of that one value.
QVariantList toArrayCollection(const QVariant &value);

} // namespace common::ArrayCollectionUtils
