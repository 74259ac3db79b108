#include "platform/ApplicationDescriptor.h"

namespace platform::ApplicationDescriptor {

QString id()
{
    return "de.zumrak.Tamberu";
}

QString version()
{
    return TAMBERU_VERSION;
}

} // namespace platform::ApplicationDescriptor
