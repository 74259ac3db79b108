// On Linux the photo library is the user's picture folder.

#include "platform/PhotoLibrary.h"

#include "platform/Folders.h"

#include <QSaveFile>

namespace platform::PhotoLibrary {

bool acceptsPictures()
{
    const QDir folder = Folders::pictures();
    return folder.mkpath(".") && QFileInfo(folder.path()).isWritable();
}

bool add(const QString &fileName, const QByteArray &picture)
{
    if (!acceptsPictures())
        return false;
    const QDir folder = Folders::pictures();
    const QFileInfo wanted(fileName);
    QString name = wanted.fileName();
    for (int number = 2; folder.exists(name); ++number)
        name = QString("%1 (%2).%3").arg(wanted.completeBaseName(), QString::number(number), wanted.suffix());

    QSaveFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size() && file.flush() && file.commit();
}

} // namespace platform::PhotoLibrary
