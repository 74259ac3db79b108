#include "app/Launcher.h"

#include "app/CustomSplashScreen.h"
#include "app/TamberuMobile.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/DeviceProfile.h"
#include "platform/LifeCycle.h"
#include "platform/SecureStore.h"
#include "ui/dialogs/PictureDialog.h"
#include "ui/engine/Engine.h"
#include "ui/theme/Colors.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QThreadPool>

namespace app {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.app.Launcher")

/// The smallest phone, either way round.
constexpr QSize MINIMUM_WINDOW_SIZE{320, 320};

QUrl layoutUrl(const QString &layout)
{
    return QUrl("qrc:/qt/qml/Tamberu/App/" + layout);
}

constexpr auto APPLICATION_LAYOUT = "TamberuMobileLayout.qml";

} // namespace

Launcher::Launcher(QStringList arguments) : _arguments(std::move(arguments))
{
    // The first screen with words waits for the system's font configuration, a good part of the start: it is read
    // meanwhile, while the launch picture shows and the screens are made.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    ui::prepareEngine(*_window.engine());
    _window.setTitle(common::LocalizationUtils::getString("popups.home.about.productName.mobile"));
    _window.setColor(ui::Colors::DEEP);
    _window.setResizeMode(QQuickView::SizeRootObjectToView);
    _window.setMinimumSize(MINIMUM_WINDOW_SIZE);
    // Where no window manager holds the window to its minimum, nothing else would.
    const auto keepMinimum = [this] {
        if (const QSize size = _window.size().expandedTo(_window.minimumSize()); size != _window.size())
            _window.resize(size);
    };
    connect(&_window, &QWindow::widthChanged, this, keepMinimum);
    connect(&_window, &QWindow::heightChanged, this, keepMinimum);
    _window.resize(platform::DeviceProfile::current().windowSize);
    platform::LifeCycle::getInstance()->follow(&_window);
    connect(platform::LifeCycle::getInstance(), &platform::LifeCycle::invoked, this, &Launcher::onInvoked);

    show("CustomSplashScreenLayout.qml",
         {{"source", CustomSplashScreen::sourceFor(_window.size() * _window.devicePixelRatio())}});
    connect(&_window, &QQuickWindow::frameSwapped, this, &Launcher::openStore,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    _window.show();
    // The application's layout needs modules that the launch picture does not: they are loaded while it shows.
    _comingLayout =
        std::make_unique<QQmlComponent>(_window.engine(), layoutUrl(APPLICATION_LAYOUT), QQmlComponent::Asynchronous);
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
    _window.setSource(layoutUrl(layout));
}

void Launcher::onInvoked(const QStringList &arguments)
{
    if (!_application)
        _arguments = arguments;
    _window.setWindowStates(_window.windowStates() & ~Qt::WindowMinimized);
    _window.requestActivate();
}

void Launcher::openStore()
{
    qCInfo(lc) << "Drew the first frame";
    platform::SecureStore::getInstance()->open(this, [this] { start(); });
}

void Launcher::start()
{
    _application = std::make_unique<TamberuMobile>(&_window);
    show(APPLICATION_LAYOUT, {{"application", QVariant::fromValue(_application.get())}});
    _comingLayout.reset();
    new ui::PictureDialog(_window.rootObject());
    _window.setColor(Qt::white);
    if (!_arguments.isEmpty())
        platform::LifeCycle::getInstance()->invoke(_arguments);
}

} // namespace app
