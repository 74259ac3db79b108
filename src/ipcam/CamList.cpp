#include "ipcam/CamList.h"

#include "ipcam/persistence/CamPersistenceManager.h"
#include "ipcam/persistence/DemoCamManager.h"
#include "platform/Timer.h"
#include "zcloud/CloudSyncManager.h"

#include <QRegularExpression>

namespace ipcam {
namespace {

using namespace std::chrono_literals;
using zcloud::CloudSyncManager;

/// A camera that has just been left alone may miss the search that follows its adding, so there is a second one.
constexpr auto SECOND_REFRESH = 1500ms;

/// What is still to be sent of a pending change, now that it is known whether the cloud has the camera.
SyncState remainingChange(SyncState state, bool inCloud)
{
    if (state == SyncState::DELETE)
        return inCloud ? SyncState::DELETE : SyncState::DELETE_DONE;
    return inCloud ? SyncState::UPDATE : SyncState::INSERT;
}

bool isNameTaken(const QString &name, const CamRecords &records)
{
    return std::ranges::any_of(records,
                               [&](const CamPtr &cam) { return cam->name().compare(name, Qt::CaseInsensitive) == 0; });
}

QString firstFreeName(const QString &stem, int number, const CamRecords &records)
{
    while (isNameTaken(stem + QString::number(number), records))
        ++number;
    return stem + QString::number(number);
}

/// "Cam-1" becomes "Cam-2", and "Porch" becomes "Porch 2".
QString nameAfter(const QString &name, const CamRecords &records)
{
    const QString stem = QString(name).remove(QRegularExpression("[0-9]+$"));
    return firstFreeName(stem == name ? name + u' ' : stem, 2, records);
}

} // namespace

CamList::CamList() : _cpm(CamPersistenceManager::getInstance())
{
    connect(_cpm, &CamPersistenceManager::persistedDataLoaded, this, [this] {
        rebuildDevices();
        emit loaded();
    });
}

const CamRecords &CamList::persistentDevices() const
{
    return _cpm->devices();
}

void CamList::setPersistentDevices(const CamRecords &cloud)
{
    CamRecords merged = cloud;
    for (const CamPtr &cam : persistentDevices()) {
        if (cam->sync() == SyncState::NONE || cam->sync() == SyncState::DELETE_DONE)
            continue;
        const qsizetype index = indexOfCam(cloud, *cam);
        const bool inCloud = index >= 0;
        cam->setHref(inCloud ? cloud[index]->href() : QString());
        cam->setSync(remainingChange(cam->sync(), inCloud));
        if (inCloud) {
            merged[index] = cam;
        } else if (cam->sync() == SyncState::INSERT) {
            // The cloud takes no second camera of the same name.
            if (isNameTaken(cam->name(), cloud))
                cam->setName(nameAfter(cam->name(), cloud + persistentDevices()));
            merged.append(cam);
        }
    }
    _cpm->setDevices(merged);
    storeChanges();
}

void CamList::addDevice(const CamPtr &cam)
{
    if (!cam)
        return;
    if (!cam->hasName()) {
        const QString mac = cam->macAddress();
        cam->setName(DemoCamManager::isDemoCam(mac) ? DemoCamManager::getDemoCamName(mac) : nextDefaultName());
    }

    CamRecords &stored = _cpm->data();
    CamPtr listed = stored.value(indexOfCam(stored, *cam));
    if (listed) {
        cam->setHref(listed->href());
        cam->setSync(CloudSyncManager::stateUpdate(listed->sync()));
        listed->takeOver(*cam);
    } else {
        cam->setSync(CloudSyncManager::stateInsert(cam->sync()));
        listed = stored.emplaceBack(cam);
    }
    storeChanges();
    emit newCamAdded(listed);

    refresh();
    platform::Timer::singleShot(SECOND_REFRESH, this, [this] { refresh(); });
}

void CamList::removeDevice(const CamPtr &cam)
{
    const CamPtr listed = cam ? _devices.value(indexOfCam(_devices, *cam)) : nullptr;
    if (!listed)
        return;
    listed->setSync(CloudSyncManager::stateDelete(listed->sync()));
    if (listed->sync() == SyncState::DELETE_DONE)
        _cpm->data().removeOne(listed);
    storeChanges();
}

void CamList::updateDevice(const CamPtr &cam)
{
    // A camera that has left the list meanwhile stays away.
    const CamPtr listed = _devices.value(indexOfCam(_devices, *cam));
    if (!listed)
        return;
    if (listed != cam) {
        cam->setHref(listed->href());
        cam->setSync(listed->sync());
        listed->takeOver(*cam);
    }
    listed->setSync(CloudSyncManager::stateUpdate(listed->sync()));
    storeChanges();
}

void CamList::syncDone(const CamPtr &cam, SyncState sent, bool outdated)
{
    CamRecords &stored = _cpm->data();
    const CamPtr listed = stored.value(indexOfCam(stored, *cam));

    if (!listed) {
        if (cam->sync() != SyncState::DELETE_DONE)
            return;
        // Removed while the cloud was creating it: without this record the next reload would bring it back.
        cam->setSync(SyncState::DELETE);
        stored.append(cam);
    } else if (sent == SyncState::DELETE) {
        if (listed->sync() == SyncState::DELETE) {
            stored.removeOne(listed);
        } else {
            // Added again while the cloud was deleting it.
            listed->setHref({});
            listed->setSync(SyncState::INSERT);
        }
    } else if (listed->sync() != SyncState::DELETE) {
        listed->setSync(outdated || listed != cam ? SyncState::UPDATE : SyncState::NONE);
    }
    storeChanges();
}

void CamList::refresh()
{
    _cpm->loadData();
}

void CamList::clear()
{
    _cpm->setDevices({});
    storeChanges();
    emit cleared();
}

void CamList::storeChanges()
{
    _cpm->storeData();
    rebuildDevices();
}

CamPtr CamList::findDevice(const QString &deviceId) const
{
    const auto found = std::ranges::find(_devices, deviceId, &CamData::deviceId);
    return deviceId.isEmpty() || found == _devices.end() ? nullptr : *found;
}

void CamList::rebuildDevices()
{
    _devices = persistentDevices();
    _devices.removeIf([](const CamPtr &cam) { return cam->sync() == SyncState::DELETE; });
    std::ranges::stable_sort(_devices, {}, &CamData::name);
    emit devicesChanged();
}

QString CamList::nextDefaultName() const
{
    return firstFreeName("Cam-", 1, _devices);
}

CamPtr CamList::neighbour(const CamData &cam, int offset) const
{
    const qsizetype index = indexOfCam(_devices, cam);
    return index < 0 ? nullptr : _devices.value(index + offset);
}

} // namespace ipcam
