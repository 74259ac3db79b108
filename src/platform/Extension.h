// The base of the native extensions: services that each operating system supplies in its own way, or not at all.
#pragma once

#include "platform/Singleton.h"

#include <QString>

namespace platform {

/// Whether the setting `extensions.disabled` names the last word of this id.
bool isExtensionDisabled(const QString &id);

/// T is an interface with an `ID`. Its `createInstance()` is defined in the folder of the operating system.
template <typename T>
class Extension : public Singleton<T>
{
public:
    /// The native side, made on first use; null where there is none.
    static T *context() { return isExtensionDisabled(T::ID) ? nullptr : T::getInstance(); }
};

} // namespace platform
