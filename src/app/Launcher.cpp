#include "app/Launcher.h"

#include "app/CustomSplashScreen.h"
#include "app/TamberuMobile.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/DeviceProfile.h"
#include "platform/LifeCycle.h"
#include "platform/SecureStore.h"
#include "ui/dialogs/PictureDialog.h"
#include "ui/engine/Engine.h"

#include <QCoreApplication>

namespace app {
namespace {

/// The smallest phone, either way round.
constexpr QSize MINIMUM_WINDOW_SIZE{320, 320};
/// That of the launch pictures' edges; the theme is not loaded yet.
constexpr QColor LETTERBOX_COLOR{0x0A, 0x35, 0x40};

} // namespace

Launcher::Launcher(QSize windowSize)
{
    ui::prepareEngine(*_window.engine());
    _window.setTitle(common::LocalizationUtils::getString("popups.home.about.productName.mobile"));
    _window.setColor(LETTERBOX_COLOR);
    _window.setResizeMode(QQuickView::SizeRootObjectToView);
    _window.setMinimumSize(MINIMUM_WINDOW_SIZE);
    _window.resize(windowSize.isValid() ? windowSize : platform::DeviceProfile::current().windowSize);
    platform::LifeCycle::getInstance()->follow(&_window);

    show("CustomSplashScreenLayout.qml",
         {{"source", CustomSplashScreen::sourceFor(_window.size() * _window.devicePixelRatio())}});
    connect(&_window, &QQuickWindow::frameSwapped, this, &Launcher::openStore,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    _window.show();
}

// The layouts go before the objects that they are bound to.
Launcher::~Launcher()
{
    _window.setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // what a Repeater made goes only later
}

void Launcher::show(const QString &layout, const QVariantMap &properties)
{
    _window.setInitialProperties(properties);
    _window.setSource(QUrl("qrc:/qt/qml/Tamberu/App/" + layout));
}

void Launcher::openStore()
{
    platform::SecureStore::getInstance()->open(this, [this] { start(); });
}

void Launcher::start()
{
    _application = std::make_unique<TamberuMobile>(&_window);
    // So that the stage's first page is the first real screen, not one that is about to move on.
    _application->shownNavigator()->validateNow();
    show("TamberuMobileLayout.qml", {{"application", QVariant::fromValue(_application.get())}});
    new ui::PictureDialog(_window.rootObject());
    _window.setColor(Qt::white);
    emit started();
}

} // namespace app
