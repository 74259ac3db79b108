// The application, storing the sign-in, the gateways and the cameras over and over until
// the process is killed. Each round gives the first camera a higher number for its name, and prints that once stored.
#include "app/Launcher.h"
#include "app/TamberuMobile.h"
#include "ipcam/CamManager.h"
#include "platform/Logging.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QTimer>

#include <iostream>

namespace {

void storeEverything(app::ApplicationContext &context)
{
    auto *cameras = ipcam::CamManager::getInstance();
    if (cameras->devices().isEmpty() || !context.account.loginModel.isLoggedIn())
        return;
    const ipcam::CamPtr camera = cameras->devices().first();
    const int number = camera->name().toInt() + 1;
    camera->setName(QString::number(number));
    cameras->updateDevice(camera);
    std::cout << number << std::endl;

    context.domvariModel.store();
    // These two store when the cloud has answered.
    if (number % 8 == 0)
        context.account.loginModel.load();
    if (number % 8 == 4)
        context.domvariModel.load();
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    platform::Settings::getInstance()->applyCommandLine(application.arguments().mid(1));
    platform::configureLogging(platform::LogLevel::Fatal, {});
    app::Launcher launcher;
    QTimer rounds;
    rounds.callOnTimeout([&] {
        if (launcher.application())
            storeEverything(launcher.application()->applicationContext());
    });
    rounds.start(0);
    return application.exec();
}
