// A named set of values in the storage folder.
#pragma once

#include "platform/StoreFile.h"

#include <QVariant>

namespace platform {

/// The values are those of AMF3. Failures are thrown as StoreError.
class SharedObject
{
public:
    explicit SharedObject(const QString &name) : _file(name + ".shared") { }

    /// As they are on disk. A file that cannot be read is kept aside by the next change.
    QVariantMap entries();
    /// Writes to disk at once.
    void setEntry(const QString &name, const QVariant &value);
    void clear();

    /// The entries were read, but are of no use.
    void keepAside() { _file.keepAside(); }

private:
    StoreFile _file;
};

} // namespace platform
