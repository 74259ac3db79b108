/*
 * Encodes the store's whole list as AMF3 into one file and decodes it again. Whether an existing
 * file was readable or not, loadData() announces the end of loading before it returns. A missing
 * file takes the other path, through startAfresh(), which writes the current list first.
 */
#include "common/persistence/DataOverFile.h"

#include "common/utils/Utils.h"
#include "platform/Amf3.h"

#include <QDir>
#include <QLoggingCategory>

namespace common {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.common.persistence.DataOverFile")
}

DataOverFile::DataOverFile(PersistedDataManager &store) : LocalDataEngine(store), _file(store.destination())
{
    if (Utils::isMacOS())
        adoptOldMacFile();
}

void DataOverFile::adoptOldMacFile()
{
    const QDir oldFolder = QDir::home().filePath("Library/Preferences/" + Utils::applicationID() + "/Local Store");
    platform::StoreFile old(oldFolder.absoluteFilePath(_store.destination()));
    if (!old.exists())
        return;
    try {
        // Written before the old file is removed: a failed write throws past the removal, so the
        // old file is still there for the next attempt.
        _file.write(old.read());
        old.remove();
    } catch (const platform::StoreError &error) {
        qCCritical(lc).nospace() << "Cannot move " << old.path() << ": " << error.what();
    }
}

void DataOverFile::loadData()
{
    if (!_file.exists()) {
        qCDebug(lc).noquote() << "File not found" << _file.path();
        return startAfresh();
    }
    try {
        qCDebug(lc).noquote() << "Data loaded from" << _file.path();
        _store.readArrayCollection(platform::Amf3::read(_file.read()));
        qCDebug(lc) << "Data loaded finish";
    } catch (const std::exception &error) {
        qCCritical(lc).nospace() << "Cannot read " << _file.path() << ": " << error.what();
        _file.keepAside();
    }
    _store.finishLoading();
}

void DataOverFile::storeData()
{
    try {
        qCDebug(lc).noquote() << "App store data to" << _file.path();
        // The list is encoded in full before write() is entered, so a record that throws leaves
        // the file as it was.
        _file.write(platform::Amf3::write(storedList()));
        qCDebug(lc) << "Store Complete";
    } catch (const std::exception &error) {
        qCCritical(lc) << "storeView error:" << error.what();
    }
}

void DataOverFile::clearData()
{
    try {
        _file.remove();
        qCDebug(lc).noquote() << "Deleted" << _file.path();
        // Reached only once the file is gone. The empty value becomes an empty list, and
        // persistedDataLoaded is not sent.
        _store.readArrayCollection({});
    } catch (const platform::StoreError &error) {
        qCCritical(lc) << "clearFile error:" << error.what();
    }
}

} // namespace common
