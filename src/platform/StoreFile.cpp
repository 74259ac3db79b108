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
    // Stores are written again after each answer of the cloud, mostly with what they hold already. Replacing the file
    // then would change nothing but wait for the disk, which is slow on many a machine.
    if (!_keepAside && holds(content))
        return;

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

bool StoreFile::holds(const QByteArray &content) const
{
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(_path);
    const auto others = QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther;
    return file.size() == content.size() && (file.permissions() & (OWNER_ONLY | others)) == OWNER_ONLY
           && file.open(QIODevice::ReadOnly) && file.read(content.size()) == content;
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
