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
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lc) << "There is no folder for snapshots:" << folder;
        return std::nullopt;
    }
    const QString stem = QDir(folder).filePath(cleaned("Cam_" + label.left(MAX_NAME_LENGTH) + '_' + stamp));
    QFile file(stem + ".jpg");
    for (int number = 2; file.exists(); ++number)
        file.setFileName(stem + '_' + QString::number(number) + ".jpg");

    if (file.open(QIODevice::NewOnly) && file.write(content) == content.size() && file.flush())
        return file.fileName();
    qCWarning(lc) << "Cannot write" << file.fileName() << file.errorString();
    if (file.isOpen())
        QFile::remove(file.fileName());
    return std::nullopt;
}

std::optional<QString> writePicture(const Snapshot &snapshot)
{
    return writeNewFile(nativeextensions::System::getPicturePath(), snapshot.name, localTime("yyyyMMdd_HHmmss"),
                        snapshot.addExifData(snapshot.orientation()));
}

/// The orientation stays open: the extension is told the rotation and fills it in.
std::optional<QString> writeDocument(const Snapshot &snapshot, const QString &label)
{
    return writeNewFile(platform::Folders::documents().path(), label,
                        QString::number(platform::Clock::current().elapsed().count()), snapshot.addExifData(0));
}

QStringList attachmentsOf(const QString &path)
{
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
    if (Utils::isDesktop())
        return writePicture(snapshot).has_value();

    const auto path = writeDocument(snapshot, snapshot.name);
    const QStringList details{snapshot.name + ' ' + snapshot.macAddress, "", localTime("yyyy/MM/dd HH:mm:ss")};
    return path
           && UDP::getInstance()->saveSnapshot(*path, snapshot.rotation, Snapshot::EXIF_LENGTH, attachmentsOf(*path),
                                               details);
}

QString savedWhere()
{
    using common::LocalizationUtils::getString;
    if (!Utils::isDesktop())
        return getString("views.cam.Snapshot.savedToPhotos");
    QString folder = QDir::toNativeSeparators(nativeextensions::System::getPicturePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (folder.startsWith(home + QDir::separator()))
        folder.replace(0, home.size(), "~");
    return getString("views.cam.Snapshot.savedIn", {folder});
}

bool share(const Snapshot &snapshot)
{
    if (Utils::isDesktop()) {
        const auto path = writePicture(snapshot);
        const QString subject = cleaned("Cam " + snapshot.name + ' ' + localTime("yyyy-MM-dd HH:mm:ss"));
        return path && nativeextensions::Mail::SendTo(subject, "", *path);
    }

    const auto path = writeDocument(snapshot, snapshot.macAddress);
    return path
           && UDP::getInstance()->createEMail("My Cam snapshot", "", *path, snapshot.rotation, Snapshot::EXIF_LENGTH,
                                              attachmentsOf(*path));
}

} // namespace ipcam::SnapshotFiles
