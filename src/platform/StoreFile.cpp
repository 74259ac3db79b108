#include "platform/StoreFile.h"

#include "platform/Folders.h"

#include <QSaveFile>

namespace platform {

StoreFile::StoreFile(const QString &name) : _path(Folders::storage().absoluteFilePath(name)) { }

bool StoreFile::exists() const
{
    return QFile::exists(_path);
}

QByteArray StoreFile::read() const
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(file.errorString());
    if (file.size() > MAX_SIZE)
        throw StoreError("the file is too large");
    return file.read(file.size());
}

void StoreFile::write(const QByteArray &content)
{
    if (content.size() > MAX_SIZE)
        throw StoreError("the data are too large to be read back");

    QSaveFile file(_path);
    // commit() alone would not notice that the last, buffered bytes found no room.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(content) != content.size() || !file.flush())
        throw StoreError(file.errorString());
    if (_keepAside && exists())
        moveAside();
    if (!file.commit())
        throw StoreError(file.errorString());
    _keepAside = false;
}

void StoreFile::remove()
{
    if (QFile file(_path); !file.remove())
        throw StoreError(file.errorString());
}

void StoreFile::moveAside()
{
    QString aside = _path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = _path + ".unreadable-" + QString::number(number);
    if (QFile file(_path); !file.rename(aside))
        throw StoreError("cannot keep the unreadable file aside: " + file.errorString());
}

} // namespace platform
