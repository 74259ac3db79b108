#include "platform/linux/SystemOpener.h"

#include "platform/SystemBrowser.h"
#include "platform/linux/HelperProgram.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SystemOpener")

constexpr const char *SCHEMES[] = {"http", "https"};

} // namespace

SystemOpener::SystemOpener()
{
    for (const char *scheme : SCHEMES)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

SystemOpener::~SystemOpener()
{
    for (const char *scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(scheme);
    // An opener that still runs waits on the browser that it started.
    HelperProgram::endAll(this);
}

void SystemOpener::open(const QUrl &url)
{
    // The scheme has been checked, so the address cannot pass for an option.
    HelperProgram::start(this, "xdg-open", {url.toString(QUrl::FullyEncoded)}, [url](const char *why) {
        qCWarning(lc) << "No browser could be started: xdg-open" << why;
        SystemBrowser::getInstance()->reportFailure(url);
    });
}

void SystemBrowser::useSystemOpener()
{
    SystemOpener::getInstance();
}

} // namespace platform
