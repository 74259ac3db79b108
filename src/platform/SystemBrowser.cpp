/*
 * Passes only web addresses on to QDesktopServices. A refused address is merely logged, while a
 * browser that does not start is also announced through the singleton's failed().
 */
#include "platform/SystemBrowser.h"

#include "platform/Addresses.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SystemBrowser")
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isWebAddress(url)) {
        qCWarning(lc) << "Not opening an address with the scheme" << url.scheme();
        return false;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    qCWarning(lc) << "No browser could be started";
    getInstance()->reportFailure(url);
    return false;
}

} // namespace platform
