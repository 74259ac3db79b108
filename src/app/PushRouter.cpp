/*
 * Stores the token and carries a notification to a screen. The notification is kept and tried at
 * once, then again at each navigatorReady, until the main stack is ready. On Android it then opens
 * or refreshes the inbox; elsewhere it is emitted as an item event through the tile manager, which
 * this class receives as well. That path waits for the gateway list and ends in
 * openDeviceEvents(), which prepares the shared model before it pushes the carousel.
 */
#include "app/PushRouter.h"

#include "app/TamberuMobile.h"
#include "common/persistence/AppLocalStore.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "domvari/model/DomvariModel.h"
#include "domvari/views/DomvariCarousel.h"
#include "nativeextensions/push/PushNotification.h"
#include "nativeextensions/system/System.h"
#include "platform/Timer.h"
#include "tile/TileManager.h"
#include "tile/menu/MenuListButton.h"
#include "tile/views/PushNotificationView.h"
#include "zcloud/model/PushNotificationsModel.h"

using namespace std::chrono_literals;
using common::Utils;
using common::LocalizationUtils::getString;
using nativeextensions::PushNotification;
using nativeextensions::PushNotificationEvent;
using tile::TileManager;

namespace app {
namespace {

/// The model of the account's push endpoints reads the token from there.
constexpr auto TOKEN_KEY = zcloud::PushNotificationsModel::TOKEN_KEY;
constexpr auto DEVICE_ID_KEY = "PushNotification.deviceId";
constexpr auto INBOX_REFRESH_DELAY = 200ms;
/// How often, and how far apart, a gateway list that is still loading is asked again.
constexpr int MAX_RETRIES = 2;
constexpr auto RETRY_DELAY = 1s;

} // namespace

PushRouter::PushRouter(TamberuMobile &application, domvari::DomvariModel &model)
    : _application(application), _model(model)
{
    const PushNotification *push = PushNotification::getInstance();
    connect(push, &PushNotification::tokenReceived, this, &PushRouter::onPushNotificationToken);
    connect(push, &PushNotification::notified, this, &PushRouter::onPushNotification);
    connect(&application, &TamberuMobile::navigatorReady, this, &PushRouter::handlePushNotification);
    connect(TileManager::getInstance(), &TileManager::pushNotificationItemEvent, this,
            &PushRouter::onPushNotificationItemEvent);

    // Comes after the connections, so that a token or notification delivered during the call
    // already finds its slot.
    PushNotification::registerForPushNotification(
        Utils::isAndroid() ? std::optional(getString("utils.oem.gcm.sender_id")) : std::nullopt);
}

void PushRouter::onPushNotificationToken(const QString &token)
{
    if (common::AppLocalStore::load(TOKEN_KEY) == token)
        return;
    // The token is saved last because the check above compares nothing else: with the token in
    // place but no device id, later calls would return early and never add it.
    common::AppLocalStore::save(DEVICE_ID_KEY, nativeextensions::System::deviceId());
    common::AppLocalStore::save(TOKEN_KEY, token);
}

void PushRouter::onPushNotification(const PushNotificationEvent &event)
{
    using enum PushNotificationEvent::Type;
    // Such a notification is only handed to the menu button, so it does not take the user away
    // from the current screen.
    if (event.type == ReceivedInForeground && !Utils::isAndroid()) {
        tile::MenuListButton::setLastPushEvent(event);
        return;
    }
    // A build with one tile starts on that tile's screen, whatever started it.
    if (event.type == StartingFromNotification && TileManager::getInstance()->enabledTiles() == 1)
        return;
    _pushNotificationEvent = event;
    handlePushNotification();
}

void PushRouter::handlePushNotification()
{
    MainStack *stack = _application.readyNavigator();
    if (!_pushNotificationEvent || !stack)
        return;
    // Taken out before any screen is pushed: the push changes the active view, navigatorReady
    // follows, and this method would handle the same notification again.
    const PushNotificationEvent event = *std::exchange(_pushNotificationEvent, std::nullopt);

    if (!Utils::isAndroid())
        emit TileManager::getInstance()->pushNotificationItemEvent({event.gatewayId()});
    else if (auto *inbox = stack->activeViewAs<tile::PushNotificationView>())
        platform::Timer::singleShot(INBOX_REFRESH_DELAY, inbox, [inbox] { inbox->onRefreshInbox(); });
    else
        stack->push<tile::PushNotificationView>();
}

void PushRouter::onPushNotificationItemEvent(tile::PushNotificationItemEvent event)
{
    MainStack *stack = _application.navigator();
    if (event.gw_id.isEmpty() || !stack)
        return;

    const bool isLoaded = _model.gateways().loadedDone();
    // While the list is not loaded, a request with count 0 is tried now, after one second and
    // after two; the third try has count 2 and shows the error instead.
    const bool triesAgain = !isLoaded && event.retryCount < MAX_RETRIES;
    // Set anew at each try, so the waiting state also ends on the last one, whether the list has
    // arrived or not.
    if (auto *screen = stack->activeViewAs<ui::BaseStatesView>())
        screen->setWaiting(triesAgain);

    if (isLoaded) {
        openDeviceEvents(event.gw_id);
    } else if (triesAgain) {
        // The event is this call's own copy, and the timer's function takes another, so each
        // request counts its own tries.
        ++event.retryCount;
        // It ends with the stack, so that a request never carries over to the next sign-in.
        platform::Timer::singleShot(RETRY_DELAY, stack, [this, event] { onPushNotificationItemEvent(event); });
    } else {
        stack->activeView()->setErrorString(getString("error.zcloud.gateway.unreachable"));
    }
}

void PushRouter::openDeviceEvents(const QString &gatewayId)
{
    // Both fields are written in either case. For an unknown gateway this clears what an earlier
    // link or notification left in the model, and the carousel opens without the wish to reopen.
    const bool isKnown = bool(_model.gateways().getGateway(gatewayId));
    _model.reopen = isKnown;
    _model.urlFragment = isKnown ? "#device-events" : "";
    _model.selectDomvariGateway(gatewayId);
    _application.navigator()->push<domvari::DomvariCarousel>(&_model);
}

} // namespace app
