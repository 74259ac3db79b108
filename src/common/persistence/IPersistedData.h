// What a record must offer to be kept in a store.
#pragma once

#include <QVariant>

namespace common {

/// A record can also be constructed without arguments. Its values are those of platform::Amf3.
class IPersistedData
{
public:
    virtual ~IPersistedData() = default;

    /// Fills the record from what storedProperties() once gave. Throwing fails the whole load. After the HTTP engine,
    /// byte arrays and dates are texts.
    virtual void init(const QVariantMap &value) = 0;
    virtual QVariantMap storedProperties() const = 0;

    /// A record with a type name is stored under it, and so can be told from any other object when it is read back.
    virtual QString typeName() const { return {}; }
};

} // namespace common
