// Keeps a store's list behind the cloud's form API.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "platform/FormEncoding.h"
#include "platform/HttpCall.h"
#include "platform/Timer.h"

namespace common {

/// The end of loading is always announced: after the answer, after a failure, or after 2 s. A list that arrives later
/// still replaces the store's and is announced too, which is the moment for the store to bring its changes back in.
///
/// No store is sent until the list has been read, since it would overwrite what nobody has seen; and only one at a
/// time, so that the last one wins. While a change is unsent, whatever has failed is tried again.
class DataOverHTTP : public QObject, public IPersistedDataEngine
{
public:
    explicit DataOverHTTP(PersistedDataManager &store);

    /// Whether the setting `cloud.store` names a form API. Without one a store has to choose another engine.
    static bool isConfigured();

    void loadData() override;
    void storeData() override;
    /// The form API has no way to clear.
    void clearData() override { }

private:
    platform::HttpRequest request(const platform::FormFields &fields) const;
    void requestList();
    void onList(const platform::HttpResponse &response);
    bool take(const QByteArray &body);
    void sendWhenFree();
    void sendList();

    PersistedDataManager &_store;
    /// The load or the store that is under way.
    std::unique_ptr<platform::HttpCall> _call;
    /// Runs until the end of loading has been announced.
    platform::Timer _patience;
    /// Runs after a failure; nothing is sent meanwhile.
    platform::Timer _pause;
    bool _isRead = false;
    bool _storeWanted = false;
};

} // namespace common
