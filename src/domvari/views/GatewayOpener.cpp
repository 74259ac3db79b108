#include "domvari/views/GatewayOpener.h"

#include "common/utils/LocalizationUtils.h"
#include "domvari/model/DomvariModel.h"
#include "platform/Addresses.h"
#include "zcloud/FaultStringMapper.h"

using common::LocalizationUtils::getString;

namespace domvari {
namespace {

/// The start page of a gateway on the developer's own machine.
constexpr auto DEBUG_ADDRESS = "http://127.0.0.1:8880/light.html";

using State = DomvariGatewayModel::State;

/// The cloud could not be asked, as opposed to having said no.
bool isOutage(const common::Fault &fault)
{
    return fault.code == common::Fault::IO_ERROR || fault.code == common::Fault::TIMEOUT || fault.code.startsWith(u'5');
}

} // namespace

GatewayOpener::GatewayOpener(DomvariModel &model) : _model(model)
{
    connect(&_connectionTimeout, &platform::Timer::completed, this, [this] {
        // A late answer is still welcome, but a gateway that turns up minutes later must not open by itself.
        _gateway->disconnect(_opening.get());
        fail(getString("views.DomvariItem.connectionTimeout"));
    });
}

bool GatewayOpener::open(GatewayPtr gateway)
{
    cancel();
    _gateway = gateway ? std::move(gateway) : findSource();
    if (!_gateway)
        return false;
    _opening = std::make_unique<QObject>();
    _connectionTimeout.restart();
    _model.setGateway(_gateway);
    _gateway->setErrorString({});

    // The gateway may be found on the local network, or the connection come back, only moments from now.
    for (const auto signal : {&DomvariGatewayModel::localDeviceChanged, &DomvariGatewayModel::stateChanged})
        connect(_gateway.get(), signal, _opening.get(), [this] { proceed(); });
    proceed();
    return true;
}

void GatewayOpener::cancel()
{
    _connectionTimeout.reset();
    _opening.reset();
    _isLoggingIn = false;
    _hasAskedCloud = false;
}

GatewayPtr GatewayOpener::findSource() const
{
    if (const auto &arguments = _model.urlArgs; arguments.contains("gw_id"))
        return _model.gateways().getGateway(arguments.value("gw_id"));
    // A notification or a link opens a gateway without a tap.
    return _model.gateway() ? _model.gateway() : _model.rememberedGateway();
}

void GatewayOpener::proceed()
{
    if (_gateway->hasLocalAccess() && isAtTheGateway())
        logInLocally();
    else if (_gateway->state() == State::Online && !_isLoggingIn && !std::exchange(_hasAskedCloud, true))
        askCloud();
}

// The record may be one that the list has replaced during the opening, and whose address nobody keeps up to date.
bool GatewayOpener::isAtTheGateway() const
{
    const QString address = _gateway->localAddress();
    return !address.isEmpty() && address == _model.localAddressOf(_gateway->gatewayId());
}

void GatewayOpener::logInLocally()
{
    if (std::exchange(_isLoggingIn, true))
        return;
    _gateway->localLoginGateway()->addResponder(
        _opening.get(), [this](const auto &) { show(_gateway->localUrlWithSecurityToken); },
        [this](const auto &) {
            cancel();
            fail(_gateway->errorString());
        });
}

void GatewayOpener::askCloud()
{
    _gateway->loadUrl()->addResponder(
        _opening.get(),
        [this](const auto &) {
            if (_gateway->hasLocalAccess() && isAtTheGateway())
                logInLocally();
            else if (_gateway->state() != State::Offline)
                show(_gateway->state() == State::Online ? _gateway->indexUrl : QString());
        },
        [this](const common::FaultEvent &event) {
            // The online detection learns of an outage late or never, and a gateway close by needs no cloud.
            if (isBusy() && isOutage(event.fault) && _gateway->isNearby() && isAtTheGateway())
                logInLocally();
            if (_isLoggingIn)
                return;
            cancel();
            fail(zcloud::FaultStringMapper::errorString(event.fault));
        });
}

void GatewayOpener::show(const QString &address)
{
    const QString shown = _model.webviewDebug ? DEBUG_ADDRESS : address.trimmed();
    cancel();
    if (!platform::isWebAddress(QUrl(shown))) {
        fail({});
        return;
    }
    const QString fragment = std::exchange(_model.urlFragment, {});
    emit resolved(shown,
                  DomvariGatewayModel::startPage() == DomvariGatewayModel::StartPage::Light ? fragment : QString());
}

void GatewayOpener::fail(const QString &errorString)
{
    const QString text = errorString.isEmpty() ? getString("error.zcloud.gateway.unreachable") : errorString;
    // Not the record that the opening began with: a sync may have replaced that one on its card.
    if (const GatewayPtr current = _model.gateway())
        current->setErrorString(text);
    emit failed(text);
}

} // namespace domvari
