#include "platform/WebSandbox.h"

#include <QtGlobal>

#include <unistd.h>

namespace platform::WebSandbox {

void prepare()
{
    // As root Chromium refuses to start its sandbox, and ends the whole program.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace platform::WebSandbox
