/*
 * Keeps the latest custom link until it can be followed, then moves the main stack accordingly.
 * The link's arrival, a ready stack, a change of the model's load state and the ticks of _listWait
 * all run handleUrlCommands(), which either leaves the link pending or takes it and chooses a
 * screen.
 */
#include "app/UrlRouter.h"

#include "app/TamberuMobile.h"
#include "common/utils/LocalizationUtils.h"
#include "domvari/model/DomvariModel.h"
#include "domvari/views/DomvariCarousel.h"
#include "domvari/views/DomvariSettingsView.h"
#include "platform/LifeCycle.h"

using domvari::DomvariCarousel;

namespace app {
namespace {

constexpr auto GATEWAYS = "dv/gateways";
constexpr auto REOPEN = "dv/gateways/reopen";
constexpr auto EDIT = "dv/gateways/edit";
constexpr auto GATEWAY_ID = "gw_id";

} // namespace

UrlRouter::UrlRouter(TamberuMobile &application, domvari::DomvariModel &model)
    : _application(application), _model(model), CUSTOM_URL(common::LocalizationUtils::getString("utils.oem.custom_url"))
{
    connect(platform::LifeCycle::getInstance(), &platform::LifeCycle::invoked, this, &UrlRouter::onBrowserInvokeEvent);
    connect(&application, &TamberuMobile::navigatorReady, this, &UrlRouter::handleUrlCommands);
    connect(&model, &domvari::DomvariModel::loadStateChanged, this, &UrlRouter::handleUrlCommands,
            Qt::QueuedConnection);
    connect(&_listWait, &platform::Timer::tick, this, &UrlRouter::handleUrlCommands);
}

void UrlRouter::onBrowserInvokeEvent(const QStringList &arguments)
{
    if (auto url = CustomUrl::find(arguments, CUSTOM_URL)) {
        _pending = std::move(url);
        // Ticks spent on an earlier link must not shorten the wait for this one.
        _listWait.reset();
        handleUrlCommands();
    }
}

void UrlRouter::handleUrlCommands()
{
    MainStack *stack = _application.readyNavigator();
    if (!_pending || !stack)
        return;

    const bool namesGateway = _pending->arguments.contains(GATEWAY_ID);
    const QString id = _pending->arguments.value(GATEWAY_ID);
    const bool namesUnknown = namesGateway && !_model.gateways().getGateway(id);
    // Only a link that names an unknown gateway waits, and only while the load goes on: at one
    // second a tick, until the count reaches 2. After that it is followed as it stands and leads
    // to the carousel.
    if (namesUnknown && !_model.hasLoadEnded() && _listWait.currentCount() < _listWait.repeatCount()) {
        _listWait.start();
        return;
    }

    // Taken out before the push, since the triggers may call again and would otherwise follow the
    // link twice.
    const CustomUrl url = *std::exchange(_pending, std::nullopt);
    _listWait.reset();
    // The model gets these before any screen is pushed, even for a target that no branch below
    // knows. Such a link is used up without a change of screens.
    _model.urlTarget = url.target;
    _model.urlArgs = url.arguments;

    if (url.target.isEmpty()) {
        stack->popToFirstView();
    } else if (url.target == GATEWAYS || (namesUnknown && (url.target == REOPEN || url.target == EDIT))) {
        showCarousel(*stack);
    } else if (url.target == REOPEN) {
        _model.reopen = true;
        stack->push<DomvariCarousel>(&_model);
    } else if (url.target == EDIT) {
        // Without an id the link applies to the gateway already selected; if there is none, the
        // carousel lets the user choose.
        if (namesGateway)
            _model.selectDomvariGateway(id);
        if (_model.selectedItem()) {
            _model.reopen = true;
            stack->push<domvari::DomvariSettingsView>(&_model);
        } else {
            showCarousel(*stack);
        }
    }
}

void UrlRouter::showCarousel(MainStack &stack)
{
    // An earlier link may have left the wish behind.
    _model.reopen = false;
    // A carousel that is already on top is kept, so repeated links do not pile up copies to go
    // back through.
    if (!stack.activeViewAs<DomvariCarousel>())
        stack.push<DomvariCarousel>(&_model);
}

} // namespace app
