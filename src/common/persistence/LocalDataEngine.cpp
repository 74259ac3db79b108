/*
 * Stores the current list where none was found, and wraps the records in the form that both local
 * engines write.
 */
#include "common/persistence/LocalDataEngine.h"

#include "platform/Amf3.h"
#include "platform/Timer.h"

namespace common {

void LocalDataEngine::startAfresh()
{
    constexpr std::chrono::milliseconds ANNOUNCEMENT_DELAY{200};
    storeData();
    // Bound to the store and not to this engine: the call lapses if the store is destroyed first.
    platform::Timer::singleShot(ANNOUNCEMENT_DELAY, &_store, [&store = _store] { store.finishLoading(); });
}

QVariant LocalDataEngine::storedList() const
{
    return QVariant::fromValue(platform::Amf3::ExternalList{_store.storedRecords()});
}

} // namespace common
