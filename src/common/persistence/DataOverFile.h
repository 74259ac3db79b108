// Keeps a store's list in a file of the storage folder.
#pragma once

#include "common/persistence/LocalDataEngine.h"
#include "platform/StoreFile.h"

namespace common {

class DataOverFile : public LocalDataEngine
{
public:
    explicit DataOverFile(PersistedDataManager &store);

    void loadData() override;
    void storeData() override;
    /// Deletes the file and empties the list.
    void clearData() override;

    /// Takes over the file from where earlier versions for macOS kept it. The constructor calls it on that system.
    void adoptOldMacFile();

private:
    platform::StoreFile _file;
};

} // namespace common
