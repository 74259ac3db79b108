/*
 * Reads and writes the list as one entry of the shared object. A missing entry goes to
 * startAfresh(); otherwise the end of loading is announced before loadData() returns, even after
 * an exception, which is logged.
 */
#include "common/persistence/DataOverSharedObject.h"

#include <QLoggingCategory>

namespace common {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.persistence.DataOverSharedObject")

constexpr auto ENTRY = "store";

} // namespace

void DataOverSharedObject::loadData()
{
    try {
        const QVariantMap entries = _object.entries();
        if (!entries.contains(ENTRY))
            return startAfresh();
        _store.readArrayCollection(entries[ENTRY]);
    } catch (const std::exception &error) {
        qCCritical(lc).nospace() << "Cannot read " << _store.destination() << ": " << error.what();
        // The list in memory is unchanged here, since readArrayCollection() replaces it only when
        // all records were made.
        _object.keepAside();
    }
    _store.finishLoading();
}

void DataOverSharedObject::storeData()
{
    try {
        _object.setEntry(ENTRY, storedList());
    } catch (const std::exception &error) {
        qCCritical(lc) << "storeView error:" << error.what();
    }
}

void DataOverSharedObject::clearData()
{
    try {
        _object.clear();
    } catch (const platform::StoreError &error) {
        qCCritical(lc) << "clearFile error:" << error.what();
    }
}

} // namespace common
