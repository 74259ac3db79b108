/*
 * Keeps a screen's offline overlay in step with the network. Adding the screen to the stage and a
 * change of the connection both lead to displayOfflineStatusMessage(), which here acts only if
 * needActiveNetwork is set. configureMessageToDisplay() fills in the overlay's cause, text and
 * activated flag before that call.
 */
#include "tile/views/BaseView.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "platform/Timer.h"
#include "tile/persistence/ApplicationPersistenceManager.h"
#include "ui/navigation/ViewNavigator.h"

using common::MobileConnectionManager;

namespace tile {
namespace {

bool isConnected()
{
    return MobileConnectionManager::getInstance()->isConnected();
}

} // namespace

BaseView::BaseView()
{
    setActionBarVisible(false);
    // A change of the connection touches only the visibility, so the text that was last configured
    // stays. The call is virtual, so a subclass's override runs.
    connect(MobileConnectionManager::getInstance(), &MobileConnectionManager::isConnectedChanged, this,
            [this] { displayOfflineStatusMessage(isConnected()); });
}

void BaseView::setBottomActionContentVisible(bool visible)
{
    common::assign(this, _bottomActionContentVisible, visible, &BaseView::bottomActionContentVisibleChanged);
}

QString BaseView::qualifiedClassName() const
{
    // metaObject() is virtual, so this names the subclass; during the base constructor it would
    // still name the base.
    return QString("de.zumrak.") + metaObject()->className();
}

void BaseView::onAddedToStage()
{
    configureMessageToDisplay(isConnected());
}

void BaseView::creationCompleteHandler()
{
    if (storeViewName)
        ApplicationPersistenceManager::getInstance()->setViewName(qualifiedClassName());
}

void BaseView::configureMessageToDisplay(bool online, const QString &msg, bool activated)
{
    configureMessageToDisplay(online, msg, activated, OfflineMessage::Cause::NoConnection);
}

void BaseView::configureMessageToDisplay(bool online, const QString &msg, bool activated, OfflineMessage::Cause cause)
{
    _offlineMessage.setCause(cause);
    _offlineMessage.setMsg(
        msg.isEmpty() ? common::LocalizationUtils::getString("views.BaseView.NetworkConnectionRequired") : msg);
    _offlineMessage.setActivated(activated);
    displayOfflineStatusMessage(online);
}

void BaseView::displayOfflineStatusMessageForAWhile(const QString &msg, bool activated,
                                                    std::chrono::milliseconds duration)
{
    configureMessageToDisplay(false, msg, activated);
    // The connection is asked when the time is up, not now, and the empty message brings back the
    // default text and cause.
    platform::Timer::singleShot(duration, this, [this] { configureMessageToDisplay(isConnected()); });
}

void BaseView::displayOfflineStatusMessage(bool online)
{
    // Without this need, isOnline stays false whatever the connection is.
    if (!needActiveNetwork)
        return;
    _offlineMessage.setVisible(!online);
    common::assign(this, _isOnline, online, &BaseView::isOnlineChanged);
}

void BaseView::goToHomeView()
{
    navigator()->popToFirstView();
}

} // namespace tile
