// Keeps the user's cameras across runs: the records in "CamMeta.dat", their passwords in the secure store.
#pragma once

#include "common/persistence/PersistedDataManager.h"
#include "ipcam/model/CamData.h"
#include "platform/Singleton.h"

namespace ipcam {

class CamPersistenceManager : public common::RecordStore<CamData>, public platform::Singleton<CamPersistenceManager>
{
    Q_OBJECT

public:
    /// In the order of adding, with those whose deletion the cloud has yet to confirm.
    const CamRecords &devices() const { return data(); }
    /// A camera that is already listed keeps its object and takes the new values, so that a screen which holds the
    /// record goes on editing the listed one.
    void setDevices(const CamRecords &devices);

    void loadData() override;
    void storeData() override;

signals:
    void devicesChanged();

private:
    friend Singleton;
    CamPersistenceManager();

    void setRecords(const Records &records) override;

    bool _fileHoldsPasswords = false;
};

} // namespace ipcam
