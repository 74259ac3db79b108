#include "app/TamberuMobile.h"

#include "common/utils/BuildSettingsLoader.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "domvari/DomvariTile.h"
#include "ipcam/CameraTile.h"
#include "nativeextensions/push/PushNotification.h"
#include "nativeextensions/system/System.h"
#include "platform/LifeCycle.h"
#include "platform/SystemBrowser.h"
#include "plclib/NetworkTile.h"
#include "tile/TileManager.h"
#include "tile/menu/HomeMenuListButton.h"
#include "zcloud/CloudSyncManager.h"
#include "zcloud/RESTfulService.h"
#include "zcloud/views/ChangePasswordView.h"
#include "zcloud/views/LoginView.h"
#include "zcloud/views/PrivacyPolicyView.h"

using common::BuildSettingsLoader;
using platform::LifeCycle;

namespace app {
namespace {

/// The start screen and the one screen on top of it.
constexpr int BOTTOM_OF_MAIN_STACK = 2;

} // namespace

TamberuMobile::TamberuMobile(QWindow *stage) : _tm(tile::TileManager::getInstance())
{
    _context.takeParameters();
    common::Utils::setStage(stage);

    const LifeCycle *lifeCycle = LifeCycle::getInstance();
    connect(lifeCycle, &LifeCycle::activated, this,
            [] { common::MobileConnectionManager::getInstance()->readInterfaces(); });
    connect(lifeCycle, &LifeCycle::backRequested, this, &TamberuMobile::onBackKey);
    // Whichever screen the user tapped on is still shown, or has just given way to the next.
    connect(platform::SystemBrowser::getInstance(), &platform::SystemBrowser::failed, this, [this] {
        if (ui::View *view = shownNavigator()->activeView())
            view->setErrorString(common::LocalizationUtils::getString("views.home.browserFailed"));
    });

    zcloud::LoginModel *loginModel = &_context.account.loginModel;
    zcloud::CloudSyncManager::instance()->setLoginModel(loginModel);
    connect(loginModel, &zcloud::LoginModel::otherUserSigningIn, this, &nativeextensions::PushNotification::clearInbox);
    BuildSettingsLoader::init([this] { onBuildSettingsDone(); });
    createHomeMenu();

    // With stored credentials the login screen lets the user pass as soon as it is made, so it is never drawn.
    if (_context.account.isSwitchedOn()) {
        _navigatorLogin.push<zcloud::LoginView>(loginModel);
        _navigatorLogin.validateNow();
    } else {
        loginModel->setShowLoginView(false);
    }
    onChangeShowLoginFlag();
    // Queued, since a logout may come from the middle of a screen that it ends.
    connect(loginModel, &zcloud::LoginModel::showLoginViewChanged, this, &TamberuMobile::onChangeShowLoginFlag,
            Qt::QueuedConnection);
}

TamberuMobile::~TamberuMobile()
{
    _navigator.reset();
    _tm->exit();
}

ui::ViewNavigator *TamberuMobile::shownNavigator()
{
    return _navigator ? _navigator.get() : &_navigatorLogin;
}

void TamberuMobile::onBuildSettingsDone()
{
    const auto isEnabled = [](const QString &tile) {
        return BuildSettingsLoader::getSettingValue("tiles." + tile + ".disabled") != "true";
    };

    zcloud::RESTfulService::setUserAgent(
        QString("%1 %2;%3 %4;")
            .arg(common::LocalizationUtils::getString("popups.home.about.productName.mobile"), _tm->versionString(),
                 common::Utils::operatingSystem(), nativeextensions::System::version()));

    _tm->setEnabledTiles(0);
    if (isEnabled("qoru"))
        _tm->registerTile<plclib::NetworkTile>();
    if (isEnabled("cam")) {
        _tm->registerTile<ipcam::CameraTile>();
        zcloud::CloudSyncManager::instance()->sync(&_context.peekboxModel);
    }
    if (isEnabled("dv")) {
        _tm->registerTile<domvari::DomvariTile>(&_context.domvariModel);
        zcloud::CloudSyncManager::instance()->sync(&_context.domvariModel.gateways());
    }
    _tm->initializeTiles();
}

void TamberuMobile::createHomeMenu()
{
    tile::HomeMenuListButton::Destinations destinations{.privacyPolicy = ui::viewOf<zcloud::PrivacyPolicyView>()};
    if (zcloud::CloudAccount &account = _context.account; account.isSwitchedOn()) {
        destinations.changePassword = ui::viewOf<zcloud::ChangePasswordView>(&account.userModel);
        destinations.logout = [&account] { account.loginModel.logout(); };
    }
    _homeMenu = std::make_unique<tile::HomeMenuListButton>(destinations);
}

void TamberuMobile::onChangeShowLoginFlag()
{
    const bool showLogin = _context.account.loginModel.showLoginView();
    if (showLogin && _navigator)
        showLoginStack();
    else if (!showLogin && !_navigator)
        showMainStack();
}

// A fresh stack for each sign-in: nothing of the last account's screens goes on running behind the login screen.
void TamberuMobile::showMainStack()
{
    _navigatorLogin.popToFirstView(ui::Transition::None);
    _navigatorLogin.validateNow();
    if (auto *loginView = _navigatorLogin.activeViewAs<zcloud::LoginView>())
        loginView->reset();

    _navigator = std::make_unique<MainStack>(_homeMenu.get());
    connect(navigator(), &MainStack::activeViewChanged, this, &TamberuMobile::navigatorReady, Qt::QueuedConnection);
    _navigator->validateNow();
    emit shownNavigatorChanged();
}

void TamberuMobile::showLoginStack()
{
    _navigator.reset();
    emit shownNavigatorChanged();
}

void TamberuMobile::onBackKey(LifeCycle::BackKey key)
{
    ui::ViewNavigator *stack = shownNavigator();
    const bool isAtBottom = stack->length() <= (_navigator ? BOTTOM_OF_MAIN_STACK : 1);
    if (stack->isChangePending() || (stack->isTransitioning() && !isAtBottom))
        return;
    ui::View *view = stack->activeView();
    // At the root Escape has nowhere to go, nor has Back on a desktop, whose window only Ctrl+Q and its own close end:
    // it would close the window, and with it what was typed. Nor is it Back for the screen, which would forget it as
    // the one to come back to. There a desktop's Back is Escape; a phone's or tablet's leaves the application, as their
    // systems do.
    const bool isEscape = key == LifeCycle::BackKey::Escape || (isAtBottom && common::Utils::isDesktop());
    if (view->takeBack() || (isEscape && view->takeEscape()) || (isEscape && isAtBottom))
        return;
    emit view->backKeyPressed();
    if (stack->isChangePending())
        return; // the screen has answered the key itself
    if (!isAtBottom)
        stack->popView();
    else
        LifeCycle::getInstance()->exit();
}

} // namespace app
