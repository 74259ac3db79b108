// A list that lives both on this device and in the cloud, and that the CloudSyncManager keeps in step.
#pragma once

#include "common/dao/AsyncToken.h"

namespace zcloud {

class ICloudSync
{
public:
    virtual ~ICloudSync() = default;

    /// The list's key in the manager's store.
    virtual QString uniqueName() const = 0;
    /// Sends the local changes, and reloads when the cloud's date differs from the stored one.
    virtual common::Token syncData() = 0;
};

} // namespace zcloud
