/*
 * Gives readers a fresh surrounding and tears it down again. The order matters: services end
 * before their storage is removed, and the settings are written only after that, for the services
 * that start next.
 */
#include "fuzz/Sandbox.h"

#include "fuzz/Targets.h"
#include "platform/Logging.h"
#include "platform/Settings.h"
#include "support/Events.h"

#include <iostream>

using namespace std::chrono_literals;

namespace fuzz {
namespace {

void onLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // "default" is the category of messages logged without one, as by a plain qWarning(). They
    // abort just as the qFatal() behind REQUIRE does.
    if (type == QtFatalMsg || qstrcmp(context.category, "default") == 0) {
        std::cerr << message.toStdString() << '\n';
        std::abort();
    }
}

void endServices()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::endSingletons();
    test::drainEvents();
}

} // namespace

Sandbox::Sandbox() : _previousHandler(qInstallMessageHandler(onLogLine))
{
    qputenv("HOME", _folder.path().toLocal8Bit());
    platform::configureLogging(platform::LogLevel::All, {});
    restart();
}

Sandbox::~Sandbox()
{
    // Services end while the message handler is still in place and the temporary folder, a member,
    // still exists.
    endServices();
    qInstallMessageHandler(_previousHandler);
}

void Sandbox::restart()
{
    endServices();
    QDir storage(_folder.filePath("storage"));
    storage.removeRecursively();
    platform::Settings::getInstance()->set("storage.dir", storage.path());
    platform::Settings::getInstance()->set("network.interface", "lo");
}

void Sandbox::settle(const std::function<bool()> &condition)
{
    const bool hasSettled = test::waitUntil([&] {
        // Each check moves the clock, so timeouts that follow it run out while waiting: 100 checks
        // make one second.
        clock.advance(10ms);
        return condition();
    });
    REQUIRE(hasSettled);
}

} // namespace fuzz
