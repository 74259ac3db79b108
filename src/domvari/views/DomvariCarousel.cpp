/*
 * Shows the gateways as a carousel of cards and opens the one that is tapped. While the view is on
 * stage, makeCards keeps the cards in step with the model's list, and followLoading and
 * followConnection settle which message is shown. An opening first passes divertOpening, which may
 * show something else instead, and then goes to the opener, which ends in showAddress or
 * endWaiting. Loading and opening share one waiting state, so the end of the one must not clear
 * the message of the other.
 */
#include "domvari/views/DomvariCarousel.h"

#include "common/persistence/AppLocalStore.h"
#include "common/utils/Assign.h"
#include "common/utils/BuildSettingsLoader.h"
#include "common/utils/LocalizationUtils.h"
#include "common/utils/MobileConnectionManager.h"
#include "common/utils/Utils.h"
#include "domvari/DomvariTile.h"
#include "domvari/model/DomvariModel.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "domvari/views/DomvariCarouselItemRenderer.h"
#include "domvari/views/DomvariSettingsView.h"
#include "domvari/views/DomvariWebView.h"
#include "domvari/views/ExternalBrowserView.h"
#include "domvari/views/NativeAppInfo43View.h"
#include "domvari/views/NativeAppInfoView.h"
#include "platform/SystemBrowser.h"
#include "tile/TileManager.h"
#include "ui/navigation/ViewNavigator.h"
#include "zcloud/FaultStringMapper.h"

#include <algorithm>

using namespace common;
using LocalizationUtils::getString;

namespace domvari {
namespace {

constexpr auto CONSENT = "yes";

} // namespace

DomvariCarousel::DomvariCarousel(DomvariModel *model) : _model(*model), _opener(*model)
{
    _carousel.setDataProvider(&_cards);
    connect(&_carousel, &ui::Carousel::selectedIndexChanged, this, [this] {
        if (!_isMakingCards)
            _model.setSelectedIndex(_carousel.selectedIndex());
        emit gatewaysChanged();
    });
    connect(&_opener, &GatewayOpener::resolved, this, &DomvariCarousel::showAddress);
    connect(&_opener, &GatewayOpener::failed, this, &DomvariCarousel::endWaiting);
    connect(&_connectionTypeTimer, &platform::Timer::tick, this, &DomvariCarousel::readConnectionType);
    connect(&_loadStatusTimer, &platform::Timer::completed, this, &DomvariCarousel::onStatusTimeoutEvent);
}

void DomvariCarousel::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    // The loading message appears only when this timer runs out, so a list that comes quickly
    // shows none.
    if (!loadedDone())
        _loadStatusTimer.start();
    listen(&_model.gateways(), &DomvariGatewaysModel::itemsChanged, &DomvariCarousel::makeCards);
    listen(&_model.gateways(), &DomvariGatewaysModel::statusPolled, &DomvariCarousel::endWaitingForStatus);
    listen(&_model, &DomvariModel::loadStateChanged, &DomvariCarousel::followLoading);
    listen(&_model, &DomvariModel::lanOnlyChanged, &DomvariCarousel::followLoading);
    listen(&_model, &DomvariModel::selectedIndexChanged,
           [this] { _carousel.setSelectedIndex(_model.selectedIndex()); });
    listen(MobileConnectionManager::getInstance(), &MobileConnectionManager::connectionTypeChanged,
           &DomvariCarousel::followConnection);

    _model.setActive(true);
    // The signals above tell only of changes from now on, so the present state is taken over once
    // by hand.
    makeCards();
    followConnection();
    readConnectionType();
    _connectionTypeTimer.start();

    if (const GatewayPtr selected = _model.selectedItem(); selected && selected->apiSessionModel())
        selected->apiSessionModel()->closeSession();
    if (_model.gateway())
        _model.gateway()->setErrorString({});
    // The flag is cleared before the opening, so one request to reopen opens the gateway once and
    // not at every return to this view.
    if (std::exchange(_model.reopen, false))
        openGateway(_model.gateway());
}

void DomvariCarousel::creationCompleteHandler()
{
    BaseStatesView::creationCompleteHandler();
    const auto &returned = navigator()->poppedViewReturnedObject();
    if (returned
        && returned->object.value<ExternalBrowserView::Answer>().decision == ExternalBrowserView::Decision::Yes) {
        // Has to be stored before the gateway is opened, or divertOpening would ask the same
        // question again.
        AppLocalStore::save(EXTERNAL_FLAG, CONSENT);
        openGateway(_model.gateway());
    }
}

void DomvariCarousel::onRemovedFromStage()
{
    BaseStatesView::onRemovedFromStage();
    // A late answer would lead to showAddress, which pushes a page or starts the browser although
    // another view is on stage by then.
    _opener.cancel();
    _connectionTypeTimer.stop();
    _model.gateways().setCheckGatewayStatus(false);
    _model.setActive(false);
}

void DomvariCarousel::makeCards()
{
    // Holds the cards not yet matched to a gateway. When the list A, B, C becomes A, C, D, the
    // cards of A and C are taken out and reused, D gets a new one, and B's is left over for
    // deletion.
    QObjectList oldCards = _cards.items();
    QList<DomvariCarouselItemRenderer *> cards;
    for (const GatewayPtr &gateway : _model.gateways().items()) {
        // A gateway that stays keeps its card, and with it its page and what has the focus there.
        const auto kept = std::find_if(oldCards.begin(), oldCards.end(), [&gateway](const QObject *card) {
            return static_cast<const DomvariCarouselItemRenderer *>(card)->gateway() == gateway;
        });
        DomvariCarouselItemRenderer *card = nullptr;
        if (kept != oldCards.end()) {
            card = cards.emplace_back(static_cast<DomvariCarouselItemRenderer *>(*kept));
            oldCards.erase(kept);
        } else {
            card = cards.emplace_back(new DomvariCarouselItemRenderer(gateway, _model.gateways(), this));
            // Only a new card is connected; connecting a kept one again would handle each of its
            // events twice.
            connect(card, &DomvariCarouselItemRenderer::domvariModelEvent, this, &DomvariCarousel::onDomvariModelEvent);
            connect(card, &DomvariCarouselItemRenderer::statusKnown, this, &DomvariCarousel::endWaitingForStatus);
            connect(card, &DomvariCarouselItemRenderer::changed, this, &DomvariCarousel::gatewaysChanged);
        }
        // Asked as well, because statusKnown cannot tell of a status that the card knew before it
        // was connected.
        if (card->isStatusKnown())
            endWaitingForStatus();
    }
    // The pages come and go one by one, which must not carry the model's selection away.
    _isMakingCards = true;
    _cards.setItems(cards);
    _carousel.setSelectedIndex(_model.selectedIndex());
    _isMakingCards = false;
    // Deleted only after _cards has been given the new list. deleteLater waits for the event loop,
    // so a card whose own signal led here is not destroyed in the middle of it.
    for (QObject *card : oldCards)
        card->deleteLater();
    followLoading();
}

bool DomvariCarousel::hasLoadFailed() const
{
    // A failed load counts only while there is no list; gateways that are already loaded stay in
    // view.
    return !loadedDone() && !_model.loadFault().code.isEmpty();
}

bool DomvariCarousel::isLoadUnanswered() const
{
    return _model.loadFault().isUnanswered();
}

QString DomvariCarousel::loadFailureText() const
{
    const Fault fault = _model.loadFault();
    // A fault that came as an answer shows that the connection works. Where the mapper would still
    // blame the connection, the text names the cloud instead.
    if (!fault.isUnanswered() && zcloud::FaultStringMapper::blamesConnection(fault))
        return getString("views.DomvariCarousel.failed.cloud");
    return zcloud::FaultStringMapper::errorString(fault);
}

void DomvariCarousel::followLoading()
{
    // With the list loaded, only an empty one ends the wait here, as the cards of the others
    // report their status themselves. Without it, the wait lasts until the load has ended.
    const bool nothingToCome = loadedDone() ? _model.gateways().items().isEmpty() : _model.hasLoadEnded();
    if (nothingToCome || isLanOnly())
        endWaitingForStatus();
    // Once there is a list, the fault of a later load is passed over here; refresh sets the text
    // whatever the outcome.
    if (!loadedDone() || _model.loadFault().code.isEmpty())
        setErrorString(loadFailureText());
    emit gatewaysChanged();
}

void DomvariCarousel::onStatusTimeoutEvent()
{
    configureMessageToDisplay(true, getString("views.DomvariCarousel.loading"), true);
}

void DomvariCarousel::endWaitingForStatus()
{
    if (!waitingForStatus())
        return;
    _loadStatusTimer.stop();
    // An opening under way keeps its message and ends the wait itself.
    if (!_opener.isBusy())
        endWaiting();
}

void DomvariCarousel::endWaiting()
{
    // Comes first, since followConnection hides the message only when nothing is waiting. Without
    // a connection it shows the notice about that instead.
    setWaiting(false);
    followConnection();
}

QString DomvariCarousel::shownConnection() const
{
    // The type last read is kept while the connection is gone, and shows again as soon as it is
    // back.
    return MobileConnectionManager::getInstance()->isConnected() ? _connectionType2
                                                                 : platform::toString(ConnectionType::Off);
}

void DomvariCarousel::followConnection()
{
    emit connectionType2Changed();
    if (!MobileConnectionManager::getInstance()->isConnected()) {
        // Otherwise the loading message could later take the place of this notice.
        _loadStatusTimer.stop();
        configureMessageToDisplay(true, getString("views.DomvariItem.noInternetConnection"), false);
    } else if (!waiting()) {
        configureMessageToDisplay(false);
    }
}

void DomvariCarousel::readConnectionType()
{
    // When no type can be read, the last one stands.
    if (const std::optional<ConnectionType> type = MobileConnectionManager::readConnectionType())
        assign(this, _connectionType2, platform::toString(*type), &DomvariCarousel::connectionType2Changed);
}

bool DomvariCarousel::canEdit() const
{
    const GatewayPtr selected = _model.selectedItem();
    return selected && selected->state() != DomvariGatewayModel::State::Offline;
}

bool DomvariCarousel::loadedDone() const
{
    return _model.gateways().loadedDone();
}

bool DomvariCarousel::isLanOnly() const
{
    return _model.isLanOnly();
}

QString DomvariCarousel::invitationLink() const
{
    return _model.hrefUserInvitation;
}

void DomvariCarousel::goHome()
{
    tile::TileManager::getInstance()->goToHomeView();
}

void DomvariCarousel::refresh()
{
    // Serves as the responder for success and for failure, so that a failed load cannot leave
    // _isRefreshing set.
    const auto finish = [this](const auto &) {
        setErrorString(loadFailureText());
        assign(this, _isRefreshing, false, &DomvariCarousel::gatewaysChanged);
    };
    assign(this, _isRefreshing, true, &DomvariCarousel::gatewaysChanged);
    _model.load()->addResponder(this, finish, finish);
}

void DomvariCarousel::edit()
{
    if (canEdit())
        push<DomvariSettingsView>(&_model);
}

void DomvariCarousel::openInvitation() const
{
    platform::SystemBrowser::open(QUrl(invitationLink()));
}

void DomvariCarousel::onDomvariModelEvent(const DomvariModelEvent &event)
{
    if (event.type == DomvariModelEvent::Type::Edit) {
        // Works on the model's selected gateway; the one in the event is not used.
        edit();
    } else if (isActive()) {
        // The model must hold the gateway before it is opened: if divertOpening asks for consent
        // first, creationCompleteHandler later opens whatever the model holds.
        _model.setGateway(event.gateway);
        GatewaySecrets::setSelectedGateway(event.gateway->toJson());
        openGateway(event.gateway);
    }
}

void DomvariCarousel::openGateway(const GatewayPtr &gateway)
{
    if (divertOpening())
        return;
    // The wait for the status gives way to the opening, whose message the timer would otherwise
    // replace.
    _loadStatusTimer.stop();
    if (_opener.open(gateway))
        configureMessageToDisplay(true, getString("views.DomvariCarousel.opening"), true);
    else
        setErrorString(getString("views.DomvariCarousel.noSuchGateway"));
}

// Answers true when something else has been shown in place of the gateway. With a web view, only
// one brand is diverted, to its native app or to the page about it. Without one, the question of
// consent comes first, then the notice that obsolete43info calls for, and only then may the
// gateway open.
bool DomvariCarousel::divertOpening()
{
    if (ui::WebView::isSupported()) {
        if (BuildSettingsLoader::getSettingValue("brand") != BuildSettingsLoader::BRAND_ZUMRAK)
            return false;
        if (DomvariTile::nativeAppIsInstalled())
            DomvariTile::startNativeApp();
        else
            push<NativeAppInfoView>();
    } else if (AppLocalStore::load(EXTERNAL_FLAG) != CONSENT) {
        // A flag that was never stored also differs from CONSENT, so the question returns at each
        // opening until it is answered with Yes.
        push<ExternalBrowserView>();
    } else if (_model.obsolete43info) {
        push<NativeAppInfo43View>(&_model);
    } else {
        return false;
    }
    return true;
}

void DomvariCarousel::showAddress(const QString &address, const QString &fragment)
{
    // Clears the opening message before leaving, so that it is not found here on the way back.
    endWaiting();
    if (ui::WebView::isSupported()) {
        push<DomvariWebView>(&_model, QUrl(address + fragment));
        return;
    }
    // Tells the web interface that it runs in the phone's own browser.
    const QString marker = !Utils::isAndroid() ? "" : address.contains(u'?') ? "&ifa=1" : "?ifa=1";
    // The marker belongs to the query, which has to stand before the fragment: on Android
    // "page?a=1" with "#home" becomes "page?a=1&ifa=1#home", and "page" becomes "page?ifa=1#home".
    platform::SystemBrowser::open(QUrl(address + marker + fragment));
}

} // namespace domvari
