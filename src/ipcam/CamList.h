// The user's cameras: the stored list, the visible list, and the cloud sync state that each change leaves behind.
#pragma once

#include "ipcam/model/CamData.h"

namespace ipcam {

class CamPersistenceManager;

/// The half of the CamManager that needs no network. Every change is stored at once.
class CamList : public QObject
{
    Q_OBJECT

public:
    /// Without those that wait for their deletion, sorted by name.
    const CamRecords &devices() const { return _devices; }
    const CamRecords &persistentDevices() const;
    /// Takes the cloud's list. Records whose change has yet to reach the cloud stay, a new one under a name that is
    /// free.
    void setPersistentDevices(const CamRecords &cloud);

    /// Names a record that has no name. A camera that waits for its deletion is revived instead.
    void addDevice(const CamPtr &cam);
    void removeDevice(const CamPtr &cam);
    /// Marks an edited record for the cloud.
    void updateDevice(const CamPtr &cam);
    /// The cloud has taken the change that was sent in this state. `outdated`: it does not hold the record as it is
    /// now.
    void syncDone(const CamPtr &cam, SyncState sent, bool outdated);

    void refresh();
    void clear();
    void storeChanges();

    /// Null unless the camera is in the visible list.
    CamPtr findDevice(const QString &deviceId) const;
    bool isDeviceIDInList(const QString &deviceId) const { return findDevice(deviceId) != nullptr; }
    bool isFirstCam(const CamData &cam) const { return !_devices.isEmpty() && _devices.first()->equals(&cam); }
    bool isLastCam(const CamData &cam) const { return !_devices.isEmpty() && _devices.last()->equals(&cam); }
    // Null at the ends of the visible list, and for a camera that is not in it.
    CamPtr getPreviousCam(const CamData &cam) const { return neighbour(cam, -1); }
    CamPtr getNextCam(const CamData &cam) const { return neighbour(cam, 1); }

signals:
    void devicesChanged();
    /// The store has been read, and the visible list follows it.
    void loaded();
    void cleared();
    /// With the listed record.
    void newCamAdded(const ipcam::CamPtr &cam);

protected:
    CamList();

private:
    void rebuildDevices();
    QString nextDefaultName() const;
    CamPtr neighbour(const CamData &cam, int offset) const;

    CamPersistenceManager *_cpm;
    CamRecords _devices;
};

} // namespace ipcam
