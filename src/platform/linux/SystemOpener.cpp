#include "platform/linux/SystemOpener.h"

#include "platform/SystemBrowser.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QProcess>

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
    // An opener that still runs waits on the browser that it started, which goes on without it.
    for (QProcess *opener : findChildren<QProcess *>()) {
        opener->disconnect(this);
        opener->kill();
        opener->waitForFinished();
    }
}

void SystemOpener::open(const QUrl &url)
{
    auto *opener = new QProcess(this);
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto fail = [opener, url](const char *why) {
        qCWarning(lc) << "No browser could be started:" << why;
        opener->deleteLater();
        SystemBrowser::getInstance()->reportFailure(url);
    };
    connect(opener, &QProcess::errorOccurred, this, [fail](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail("xdg-open did not start");
    });
    connect(opener, &QProcess::finished, this, [opener, fail](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode == 0)
            opener->deleteLater();
        else
            fail("xdg-open gave up");
    });
    // The scheme has been checked, so the address cannot pass for an option.
    opener->start("xdg-open", {url.toString(QUrl::FullyEncoded)});
}

void SystemBrowser::useSystemOpener()
{
    SystemOpener::getInstance();
}

} // namespace platform
