/*
 * Converts between the records of a store and the plain values its engine writes. Reading builds a
 * complete new list and hands it to setRecords() at the end, so an exception on the way leaves the
 * old one. Writing wraps each record's properties in a TypedObject with its type name.
 */
#include "common/persistence/PersistedDataManager.h"

#include "common/utils/ArrayCollectionUtils.h"
#include "platform/Amf3.h"

namespace common {
namespace {

using platform::Amf3::TypedObject;

/// Far more devices than a home has, and few enough that no file can fill the memory with records.
constexpr qsizetype MAX_RECORDS = 10'000;

QVariantMap membersOf(const QVariant &element)
{
    if (element.canConvert<TypedObject>())
        return element.value<TypedObject>().members;
    // A null element passes and gives init() an empty map; a number or a text fails the whole
    // load.
    if (element.typeId() != QMetaType::QVariantMap && !element.isNull())
        throw platform::StoreError("an element is no record");
    return element.toMap();
}

} // namespace

IPersistedDataEngine &PersistedDataManager::engine() const
{
    if (!_engine)
        throw std::logic_error("No IPersistedDataEngine defined.");
    return *_engine;
}

void PersistedDataManager::readArrayCollection(const QVariant &value)
{
    const QVariantList elements = ArrayCollectionUtils::toArrayCollection(value);
    if (elements.size() > MAX_RECORDS)
        throw platform::StoreError("there are too many records");

    Records read;
    for (const QVariant &element : elements) {
        const auto record = newRecord();
        const QString type = element.value<TypedObject>().type;
        // With the flag off, an element of another type or of none is skipped silently, and so is
        // every element when the record has no type name.
        if (usePersitenceData || (!type.isEmpty() && type == record->typeName())) {
            record->init(membersOf(element));
            read.append(record);
        }
    }
    setRecords(read);
}

QVariantList PersistedDataManager::storedRecords() const
{
    QVariantList list;
    for (const auto &record : records())
        list.append(QVariant::fromValue(TypedObject{record->typeName(), record->storedProperties()}));
    return list;
}

} // namespace common
