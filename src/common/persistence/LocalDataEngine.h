// What the two engines that keep a list on this device have in common.
#pragma once

#include "common/persistence/PersistedDataManager.h"

namespace common {

/// A stored list is loaded, and announced, before loadData() returns. Where there is none yet, the current list is
/// stored and the end of loading is announced 200 ms later.
class LocalDataEngine : public IPersistedDataEngine
{
protected:
    explicit LocalDataEngine(PersistedDataManager &store) : _store(store) { }

    void startAfresh();
    QVariant storedList() const;

    PersistedDataManager &_store;
};

} // namespace common
