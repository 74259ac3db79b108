/*
 * Settles the paths of the application's private folders, the user's folders and the installed
 * files. Only the private ones are created here.
 */
#include "platform/Folders.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform::Folders {
namespace {

// The second argument counts only when the setting is filled in: with "/data/x", the cache is
// "/data/x/cache" and the storage "/data/x" itself.
QDir privateFolder(QStandardPaths::StandardLocation location, const QString &withinStorageDir)
{
    const QString chosen = Settings::getInstance()->text("storage.dir");
    const QDir folder(chosen.isEmpty() ? QStandardPaths::writableLocation(location) + "/tamberu"
                                       : QDir::cleanPath(QDir(chosen).absoluteFilePath(withinStorageDir)));
    // Only a folder made here has its permissions set; one that exists already keeps its own.
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

QDir storage()
{
    return privateFolder(QStandardPaths::GenericDataLocation, ".");
}

QDir cache()
{
    return privateFolder(QStandardPaths::GenericCacheLocation, "cache");
}

QDir documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QDir pictures()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QDir application()
{
    // A program in "/opt/bin" looks below "/opt/share".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tamberu");
}

} // namespace platform::Folders
