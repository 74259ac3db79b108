// Keeps a store's list in the local shared object of the store's name.
#pragma once

#include "common/persistence/LocalDataEngine.h"
#include "platform/SharedObject.h"

namespace common {

class DataOverSharedObject : public LocalDataEngine
{
public:
    explicit DataOverSharedObject(PersistedDataManager &store)
        : LocalDataEngine(store), _object(store.destination()) { }

    void loadData() override;
    void storeData() override;
    /// Leaves the list in memory as it is.
    void clearData() override;

private:
    platform::SharedObject _object;
};

} // namespace common
