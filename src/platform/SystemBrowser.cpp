#include "platform/SystemBrowser.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace platform::SystemBrowser {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SystemBrowser")
}

bool open(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        qCWarning(lc) << "Not opening an address with the scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform::SystemBrowser
