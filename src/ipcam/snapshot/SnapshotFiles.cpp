/*
 * Gives a snapshot its EXIF block, writes it under a free name and passes the file on. save() and
 * share() both go through fileContent() and writeFile(), which choose content, folder and time
 * stamp by the kind of device. On a desktop save() ends with the written file; elsewhere the UDP
 * extension takes it over, with the rotation and the length of the EXIF block. share() writes only
 * if the file of an earlier share no longer holds the same bytes.
 */
#include "ipcam/snapshot/SnapshotFiles.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "nativeextensions/mail/Mail.h"
#include "nativeextensions/system/System.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/PhotoLibrary.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace ipcam::SnapshotFiles {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.SnapshotFiles")

using common::Utils;
using nativeextensions::UDP;

/// A camera's name may come from the cloud; with the time and a number it has to fit the 255 bytes of a file name.
constexpr qsizetype MAX_NAME_LENGTH = 128;

// Each run of other characters becomes one underscore, so "Köln/Tür" gives "K_ln_T_r". No path
// separator survives, and what is left takes one byte a character.
QString cleaned(QString text)
{
    return text.replace(QRegularExpression("[^A-Za-z0-9 _.-]+"), "_");
}

QString localTime(const QString &pattern)
{
    return platform::Clock::current().now().toLocalTime().toString(pattern);
}

std::optional<QString> writeNewFile(const QString &folder, const QString &label, const QString &stamp,
                                    const QByteArray &content)
{
    // An empty path has to be caught here, as QDir would take it for the current directory.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lc) << "There is no folder for snapshots:" << folder;
        return std::nullopt;
    }
    const QString stem = QDir(folder).filePath(cleaned("Cam_" + label.left(MAX_NAME_LENGTH) + '_' + stamp));
    QFile file(stem + ".jpg");
    // The first name has no number: after "Cam_Door_500.jpg" comes "Cam_Door_500_2.jpg".
    for (int number = 2; file.exists(); ++number)
        file.setFileName(stem + '_' + QString::number(number) + ".jpg");

    // NewOnly fails if another file has taken the name since the loop looked. flush() brings out
    // write errors that the buffer would still hide.
    if (file.open(QIODevice::NewOnly) && file.write(content) == content.size() && file.flush())
        return file.fileName();
    qCWarning(lc) << "Cannot write" << file.fileName() << file.errorString();
    // Only a file opened here is removed as half written. If opening failed, the name may belong
    // to somebody else's file.
    if (file.isOpen())
        QFile::remove(file.fileName());
    return std::nullopt;
}

/// The picture with the EXIF block that each road wants: on a phone the orientation stays open, since the extension is
/// told the rotation and fills it in.
QByteArray fileContent(const Snapshot &snapshot)
{
    return snapshot.addExifData(Utils::isDesktop() ? snapshot.orientation() : 0);
}

/// A desktop keeps the file in the picture folder, a phone hands it over by the documents folder.
std::optional<QString> writeFile(const QString &label, const QByteArray &content)
{
    if (Utils::isDesktop())
        return writeNewFile(nativeextensions::System::getPicturePath(), label, localTime("yyyyMMdd_HHmmss"), content);
    return writeNewFile(platform::Folders::documents().path(), label,
                        QString::number(platform::Clock::current().elapsed().count()), content);
}

bool holds(const QString &path, const QByteArray &content)
{
    // The sizes are compared first, so a file of another length is not read. A file that is gone
    // or was changed fails too, and share() then writes a new one.
    QFile file(path);
    return !path.isEmpty() && file.size() == content.size() && file.open(QIODevice::ReadOnly)
           && file.readAll() == content;
}

QStringList attachmentsOf(const QString &path)
{
    // Four fields parted by "|". The name cannot upset them, because cleaned() has replaced that
    // character.
    const QString name = QFileInfo(path).fileName();
    return {name + "|documents|image/jpeg|" + name};
}

} // namespace

bool supportsAddBitmapData()
{
    return Utils::isDesktop() || platform::PhotoLibrary::acceptsPictures();
}

bool save(const Snapshot &snapshot)
{
    const auto path = writeFile(snapshot.name, fileContent(snapshot));
    if (Utils::isDesktop() || !path)
        return path.has_value();
    const QStringList details{snapshot.name + ' ' + snapshot.macAddress, "", localTime("yyyy/MM/dd HH:mm:ss")};
    return UDP::getInstance()->saveSnapshot(*path, snapshot.rotation, Snapshot::EXIF_LENGTH, attachmentsOf(*path),
                                            details);
}

QString savedWhere()
{
    using common::LocalizationUtils::getString;
    if (!Utils::isDesktop())
        return getString("views.cam.Snapshot.savedToPhotos");
    QString folder = QDir::toNativeSeparators(nativeextensions::System::getPicturePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator is part of the test: with the home "/home/cam", "/home/cam/Pictures" becomes
    // "~/Pictures", while "/home/camera" stays as it is.
    if (folder.startsWith(home + QDir::separator()))
        folder.replace(0, home.size(), "~");
    return getString("views.cam.Snapshot.savedIn", {folder});
}

bool share(const Snapshot &snapshot, QString &sharedFile)
{
    const QByteArray content = fileContent(snapshot);
    if (!holds(sharedFile, content)) {
        const auto path = writeFile(Utils::isDesktop() ? snapshot.name : snapshot.macAddress, content);
        if (!path)
            return false;
        // Set only after a successful write, so a failure leaves the caller the earlier name.
        sharedFile = *path;
    }

    if (Utils::isDesktop()) {
        // The colons of the time become underscores here as well.
        const QString subject = cleaned("Cam " + snapshot.name + ' ' + localTime("yyyy-MM-dd HH:mm:ss"));
        nativeextensions::Mail::SendTo(subject, "", sharedFile);
        return true;
    }
    return UDP::getInstance()->createEMail("My Cam snapshot", "", sharedFile, snapshot.rotation, Snapshot::EXIF_LENGTH,
                                           attachmentsOf(sharedFile));
}

} // namespace ipcam::SnapshotFiles
