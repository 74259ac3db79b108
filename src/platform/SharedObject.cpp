#include "platform/SharedObject.h"

#include "platform/Amf3.h"

namespace platform {

QVariantMap SharedObject::entries()
{
    if (!_file.exists())
        return {};
    try {
        const QVariant content = Amf3::read(_file.read());
        if (content.typeId() != QMetaType::QVariantMap)
            throw StoreError("the file is no shared object");
        return content.toMap();
    } catch (const StoreError &) {
        keepAside();
        throw;
    }
}

void SharedObject::setEntry(const QString &name, const QVariant &value)
{
    QVariantMap all;
    try {
        all = entries();
    } catch (const StoreError &) {
        // The other entries are lost to this run, but stay in the file that is kept aside.
    }
    all.insert(name, value);
    _file.write(Amf3::write(all));
}

void SharedObject::clear()
{
    if (_file.exists())
        _file.remove();
}

} // namespace platform
