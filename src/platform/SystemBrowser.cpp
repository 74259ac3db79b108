#include "platform/SystemBrowser.h"

#include "platform/Addresses.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace platform::SystemBrowser {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SystemBrowser")
}

bool open(const QUrl &url)
{
    if (!isWebAddress(url)) {
        qCWarning(lc) << "Not opening an address with the scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform::SystemBrowser
