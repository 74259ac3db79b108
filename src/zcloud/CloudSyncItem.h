// What the cloud sync knows about one list.
#pragma once

#include "common/persistence/IPersistedData.h"

#include <QDateTime>
#include <QPointer>

namespace zcloud {

struct CloudSyncItem : common::IPersistedData
{
    QString uniqueName;
    /// The list's last change as the cloud has reported it.
    QDateTime lastChanged;
    /// Since the application has started, so it is not read back.
    bool synchronized = false;
    /// The ICloudSync list, once it has been registered in this run.
    QPointer<QObject> model;

    void init(const QVariantMap &value) override;
    QVariantMap storedProperties() const override;
};

} // namespace zcloud
