/*
 * Compares the last dot-separated word of an id with a list in the settings, so "a.b.Camera"
 * matches the entry "camera".
 */
#include "platform/Extension.h"

#include "platform/Settings.h"

namespace platform {

bool isExtensionDisabled(const QString &id)
{
    return Settings::getInstance()->list("extensions.disabled").contains(id.section(u'.', -1), Qt::CaseInsensitive);
}

} // namespace platform
