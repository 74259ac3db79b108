// Puts a powerline error into words and onto the error screen.
#pragma once

#include "plclib/events/zHCIErrorEvent.h"

namespace plclib {

/// Always a text of the application's own: neither an adapter's words nor a socket's help the user.
QString errorText(const zHCIErrorEvent &event);

/// Opens the error screen, unless the event is only the signal to hide.
void reportError(const QString &source, const zHCIErrorEvent &event);

} // namespace plclib
