/*
 * Runs the registered benchmarks against loopback with a temporary storage directory. The settings
 * are in place before the first benchmark, and the singletons end while the application still
 * exists. The exit code is 0 when the limits are kept, 1 when one is missed and 2 for an unknown
 * argument.
 */
#include "bench/support/Ratio.h"

#include "platform/Logging.h"
#include "platform/Settings.h"
#include "support/Isolation.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    test::isolateNetwork();
    test::isolateDesktop();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const QTemporaryDir storage;
    qputenv("XDG_RUNTIME_DIR", storage.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);
    platform::configureLogging(platform::LogLevel::Error, {});
    platform::Settings::getInstance()->set("network.interface", "lo");
    platform::Settings::getInstance()->set("storage.dir", storage.path());

    benchmark::RunSpecifiedBenchmarks();
    platform::endSingletons();
    return bench::allLimitsKept() ? 0 : 1;
}
