/*
 * Joins two stores into one list of cameras. On loading, setRecords() completes the file's records
 * with the stored passwords and hands them to setDevices(), which merges them into the objects
 * already listed. On storing, the passwords go out to the local store first and the records follow
 * through RecordStore.
 */
#include "ipcam/persistence/CamPersistenceManager.h"

#include "common/persistence/AppLocalStore.h"
#include "common/persistence/DataOverFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.CamPersistenceManager")

/// One JSON object of passwords by MAC address, so that a camera which leaves the list takes its password along.
constexpr auto PASSWORDS_KEY = "cameraPasswords";

QJsonObject storedPasswords()
{
    return common::AppLocalStore::loadJson(PASSWORDS_KEY).object();
}

} // namespace

CamPersistenceManager::CamPersistenceManager() : RecordStore("CamMeta.dat")
{
    setEngine<common::DataOverFile>();
}

void CamPersistenceManager::setDevices(const CamRecords &devices)
{
    // A copy to draw from: takeAt() removes each match, so one listed object never stands for two
    // entries of the new list.
    CamRecords known = data();
    CamRecords merged;
    for (const CamPtr &cam : devices) {
        const qsizetype index = indexOfCam(known, *cam);
        merged.append(index < 0 ? cam : known.takeAt(index));
        if (merged.last() != cam)
            merged.last()->takeOver(*cam);
    }
    // The lists compare by pointer, so the signal tells of cameras added, removed or moved, not of
    // values that takeOver() changed.
    if (std::exchange(data(), merged) != merged)
        emit devicesChanged();
}

void CamPersistenceManager::setRecords(const Records &records)
{
    const QJsonObject passwords = storedPasswords();
    CamRecords loaded;
    for (const auto &record : records) {
        const CamPtr &cam = loaded.emplaceBack(std::static_pointer_cast<CamData>(record));
        // A password in the file wins over the stored one, and the flag makes loadData() store
        // everything anew. A MAC address without an entry leaves the password empty.
        if (cam->password().isEmpty())
            cam->setPassword(passwords[cam->macAddress()].toString());
        else
            _fileHoldsPasswords = true;
    }
    setDevices(loaded);
}

void CamPersistenceManager::loadData()
{
    RecordStore::loadData();
    if (std::exchange(_fileHoldsPasswords, false))
        storeData();
    qCDebug(lc).noquote().nospace() << "Cam collection loaded from " << destination() << '(' << data().size()
                                    << " entries).";
}

void CamPersistenceManager::storeData()
{
    QJsonObject passwords;
    for (const CamPtr &cam : devices()) {
        if (!cam->password().isEmpty())
            passwords.insert(cam->macAddress(), cam->password());
    }
    if (passwords != storedPasswords())
        common::AppLocalStore::saveJson(PASSWORDS_KEY, QJsonDocument(passwords));
    RecordStore::storeData();
}

} // namespace ipcam
