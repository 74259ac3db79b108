// Loads and stores the whole list of the one store for which it was built.
#pragma once

namespace common {

class IPersistedDataEngine
{
public:
    virtual ~IPersistedDataEngine() = default;

    virtual void loadData() = 0;
    virtual void storeData() = 0;
    virtual void clearData() = 0;
};

} // namespace common
