// What the application is called and which version it is.
#pragma once

#include <QString>

namespace platform::ApplicationDescriptor {

QString id();
QString version();

} // namespace platform::ApplicationDescriptor
