#include "app/TamberuMobile.h"

#include "common/utils/BuildSettingsLoader.h"
#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "platform/LifeCycle.h"
#include "plclib/NetworkTile.h"
#include "tile/TileManager.h"
#include "tile/menu/HomeMenuListButton.h"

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

    BuildSettingsLoader::init([this] { onBuildSettingsDone(); });
    _homeMenu = std::make_unique<tile::HomeMenuListButton>(tile::HomeMenuListButton::Destinations{});
    showMainStack();
}

TamberuMobile::~TamberuMobile()
{
    _navigator.reset();
    _tm->exit();
}

ui::ViewNavigator *TamberuMobile::shownNavigator() const
{
    return _navigator.get();
}

void TamberuMobile::onBuildSettingsDone()
{
    const auto isEnabled = [](const QString &tile) {
        return BuildSettingsLoader::getSettingValue("tiles." + tile + ".disabled") != "true";
    };

    _tm->setEnabledTiles(0);
    if (isEnabled("qoru"))
        _tm->registerTile<plclib::NetworkTile>();
    _tm->initializeTiles();
}

// A fresh stack for each sign-in: nothing of the last account's screens goes on running behind the login screen.
void TamberuMobile::showMainStack()
{
    _navigator = std::make_unique<MainStack>(_homeMenu.get());
    emit shownNavigatorChanged();
}

void TamberuMobile::onBackKey()
{
    ui::ViewNavigator *stack = shownNavigator();
    const bool isAtBottom = stack->length() <= BOTTOM_OF_MAIN_STACK;
    if (stack->isChangePending() || (stack->isTransitioning() && !isAtBottom))
        return;
    emit stack->activeView()->backKeyPressed();
    if (stack->isChangePending())
        return; // the screen has answered the key itself
    if (isAtBottom)
        LifeCycle::getInstance()->exit();
    else
        stack->popView();
}

} // namespace app
