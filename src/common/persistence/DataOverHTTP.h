// Keeps a store's list behind the cloud's form API.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "platform/FormEncoding.h"
#include "platform/HttpCall.h"

namespace common {

/// The end of loading is always announced: after the answer, after a failure, or after 2 s. No store is sent before
/// that, since it would overwrite what has not been read yet; and only one at a time, so that the last one wins.
class DataOverHTTP : public QObject, public IPersistedDataEngine
{
public:
    explicit DataOverHTTP(PersistedDataManager &store) : _store(store) { }

    /// Whether the setting `cloud.store` names a form API. Without one a store has to choose another engine.
    static bool isConfigured();

    void loadData() override;
    void storeData() override;
    /// The form API has no way to clear.
    void clearData() override { }

private:
    platform::HttpRequest request(const platform::FormFields &fields, std::chrono::milliseconds timeout) const;
    void take(const QByteArray &body);
    void sendWhenFree();

    PersistedDataManager &_store;
    std::unique_ptr<platform::HttpCall> _load;
    bool _loaded = false;
    bool _storeWanted = false;
    bool _storing = false;
};

} // namespace common
