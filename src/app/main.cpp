#include "app/Launcher.h"
#include "common/utils/LogTarget.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/DeviceProfile.h"
#include "platform/LifeCycle.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "platform/SystemBrowser.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>

#include <iostream>

using platform::Settings;

namespace {

constexpr auto USAGE =
    "Usage: tamberu [--settings=FILE] [--KEY=VALUE ...] [--] [URL]\n\n"
    "Looks after a home network. FILE holds lines of KEY=VALUE; the command line overrides it.\n\n"
    "It speaks German where the system's language is German, and English elsewhere. LANGUAGE=de tamberu chooses\n"
    "German and LANGUAGE=en English; without LANGUAGE, LC_ALL, LC_MESSAGES or LANG decides.\n\n"
    "The account's credentials go only to cloud.access and cloud.origins, and there only over https or to this\n"
    "machine's loopback. A plain http origin beyond this machine gets none, and a warning at the start names it.\n\n";
constexpr int EXIT_BAD_SETTING = 2;

} // namespace

int main(int argc, char *argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));

    // Before there is a display to connect to, so that --help and mistakes need none.
    Settings::CommandLine commandLine;
    try {
        commandLine = Settings::getInstance()->applyCommandLine(words);
    } catch (const platform::SettingsError &error) {
        std::cerr << "tamberu: " << error.what() << '\n';
        return EXIT_BAD_SETTING;
    }
    if (commandLine.wantsHelp) {
        std::cout << USAGE << Settings::help().toStdString();
        return EXIT_SUCCESS;
    }
    // The application context does this too, but only after the window is up.
    common::LogTarget logTarget;
    logTarget.setLevel(Settings::getInstance()->text("log.level"));
    logTarget.setFilters(Settings::getInstance()->text("log.filters"));

    // The web view needs it, and it slows the start of everything else.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, !platform::DeviceProfile::current().isDesktop());

    // Qt gets none of the arguments: one that comes from a link must not be able to pass for an option of Qt's.
    int programNameOnly = 1;
    const QGuiApplication application(programNameOnly, argv);
    QGuiApplication::setApplicationName("tamberu");
    QGuiApplication::setApplicationVersion(platform::ApplicationDescriptor::version());
    QGuiApplication::setDesktopFileName(platform::ApplicationDescriptor::id());
    QGuiApplication::setWindowIcon(QIcon(":/pictures/tamberu.svg"));

    const auto endServices = qScopeGuard(&platform::endSingletons);
    const platform::SingleInstance instance;
    if (!instance.isFirst()) {
        if (instance.handOver(commandLine.arguments))
            return EXIT_SUCCESS;
        std::cerr << "tamberu: another instance runs on this storage, and does not answer\n";
        return EXIT_FAILURE;
    }

    QObject::connect(platform::LifeCycle::getInstance(), &platform::LifeCycle::exitRequested, &QCoreApplication::quit);
    platform::SystemBrowser::useSystemOpener();
    const app::Launcher launcher(commandLine.arguments);
    return QGuiApplication::exec();
}
