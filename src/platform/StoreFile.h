// A file in the storage folder that is read and replaced whole, and that neither a crash nor a full disk can spoil.
#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// Stored data could not be read, understood or written.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message) : std::runtime_error(message.toStdString()) { }
};

/// Failures are thrown as StoreError.
class StoreFile
{
public:
    /// Room for the preview pictures of far more cameras than a home has.
    static constexpr qint64 MAX_SIZE = 32 * 1024 * 1024;

    explicit StoreFile(const QString &name);

    QString path() const { return _path; }
    bool exists() const;
    QByteArray read() const;
    /// Atomic, and readable by the user alone.
    void write(const QByteArray &content);
    void remove();

    /// The file is of no use as it is: the next write keeps it, as "<name>.unreadable", in place of replacing it.
    void keepAside() { _keepAside = true; }

private:
    void moveAside();
    /// Whether the file is there with just these bytes, readable by the user alone.
    bool holds(const QByteArray &content) const;

    QString _path;
    bool _keepAside = false;
};

} // namespace platform
