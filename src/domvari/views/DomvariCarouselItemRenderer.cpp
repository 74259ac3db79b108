/*
 * Works out what one gateway's card says and shows, and whether the gateway may be opened. Changes
 * in the gateway's cloud status, document or local presence run checkStatus, which stores the text
 * and badge from verdictOn, writes the enabled flag into the shared gateway model and then emits
 * changed. The getters combine that stored pair with the gateway's present state, and being out of
 * reach overrides the stored verdict. An empty stored text means that nothing bars the opening, so
 * a text added to a verdict also disables the card, except for maintenance of a local gateway.
 */
#include "domvari/views/DomvariCarouselItemRenderer.h"

#include "common/utils/LocalizationUtils.h"
#include "domvari/model/DomvariGatewaysModel.h"

#include <algorithm>

using common::LocalizationUtils::getString;

namespace domvari {
namespace {

using Badge = DomvariCarouselItemRenderer::Badge;
using Status = GatewayStatusModel::Status;

// The default, an empty text, lets the gateway open; its Unknown badge is then not shown, as
// badge() picks Local or Remote instead.
struct Verdict
{
    QString text;
    Badge badge = Badge::Unknown;
};

/// None for a status that this version does not know.
std::optional<Verdict> verdictOn(const DomvariGatewayModel &gateway)
{
    const GatewayStatusModel &cloud = gateway.gatewayStatusModel();
    const bool local = gateway.localDevice();
    const Verdict forbidden{getString("views.DomvariItem.externalAccessForbidden"), Badge::Locked};
    const Verdict offline{getString("views.DomvariItem.gatewayStatusOffline"), Badge::Offline};

    // Tested before the cloud status, so a remote gateway without external access reads as locked
    // even while its status is still unknown.
    if (!local && !gateway.externalAccess())
        return forbidden;
    // The blank is not empty, so the card stays disabled until the cloud answers; statusLine()
    // swaps it for a readable text.
    if (!local && cloud.status() == Status::Unknown)
        return Verdict{" "};
    if (!cloud.disabled())
        return Verdict{};

    switch (cloud.status()) {
    case Status::None:
        return local ? Verdict{} : offline;
    case Status::Locked:
        return local ? Verdict{} : forbidden;
    case Status::Offline:
        return offline;
    case Status::Update:
        return Verdict{getString("views.DomvariItem.gatewayStatusUpdate"), Badge::Update};
    case Status::Maintenance:
        return Verdict{getString(local ? "views.DomvariItem.gatewayStatusMaintenanceLocal"
                                       : "views.DomvariItem.gatewayStatusMaintenance"),
                       Badge::Maintenance};
    case Status::Unknown:
    case Status::Other:
        break;
    }
    // Makes checkStatus keep the previous text and badge: a card showing Update still shows it
    // after a disabled gateway turns to Other.
    return std::nullopt;
}

} // namespace

DomvariCarouselItemRenderer::DomvariCarouselItemRenderer(std::shared_ptr<DomvariGatewayModel> gateway,
                                                         const DomvariGatewaysModel &list, QObject *parent)
    : QObject(parent), _gateway(std::move(gateway)), _list(list)
{
    using Card = DomvariCarouselItemRenderer;
    connect(&_gateway->gatewayStatusModel(), &GatewayStatusModel::changed, this, &Card::checkStatus);
    connect(_gateway.get(), &DomvariGatewayModel::documentChanged, this, &Card::checkStatus);
    connect(_gateway.get(), &DomvariGatewayModel::localDeviceChanged, this, &Card::checkStatus);
    // None of these four enters the verdict, so the getters need only be read again.
    connect(_gateway.get(), &DomvariGatewayModel::localAddressChanged, this, &Card::changed);
    connect(_gateway.get(), &DomvariGatewayModel::stateChanged, this, &Card::changed);
    connect(_gateway.get(), &DomvariGatewayModel::errorStringChanged, this, &Card::changed);
    connect(_gateway.get(), &DomvariGatewayModel::statusLEDsOffChanged, this, &Card::changed);
    // Whether the name needs the id beside it depends on the others.
    connect(&list, &DomvariGatewaysModel::itemsChanged, this, &Card::changed);
    // Nobody can be connected yet, so a statusKnown emitted here goes unheard; the creator has to
    // ask isStatusKnown() itself.
    checkStatus();
}

QString DomvariCarouselItemRenderer::name() const
{
    return _gateway->displayName();
}

QString DomvariCarouselItemRenderer::place() const
{
    const AddressModel *address = _gateway->locationAddress();
    // Trimming drops the line break when either half is empty.
    return address ? (address->streetAndNo() + u'\n' + address->countryZipCity()).trimmed() : QString();
}

QString DomvariCarouselItemRenderer::gatewayId() const
{
    return _gateway->gatewayId();
}

bool DomvariCarouselItemRenderer::statusLightsOn() const
{
    return !_gateway->statusLEDsOff() && badge() != Badge::Offline;
}

bool DomvariCarouselItemRenderer::mustDisplayID() const
{
    const AddressModel *own = _gateway->locationAddress();
    // Comparing ids keeps the gateway from matching its own entry in the list.
    return own && std::ranges::any_of(_list.items(), [&](const GatewayPtr &other) {
               const AddressModel *address = other->locationAddress();
               return address && other->gatewayId() != gatewayId() && address->fields().name == own->fields().name;
           });
}

bool DomvariCarouselItemRenderer::isOutOfReach() const
{
    return _gateway->state() == DomvariGatewayModel::State::Offline;
}

QString DomvariCarouselItemRenderer::statusLine() const
{
    if (isOutOfReach())
        return getString("views.DomvariItem.outOfReach");
    if (_statusText.isEmpty())
        return getString(_gateway->isNearby() ? "views.DomvariItem.local" : "views.DomvariItem.remote");
    return _statusText == " " ? getString("views.DomvariItem.statusUnknown") : _statusText;
}

Badge DomvariCarouselItemRenderer::badge() const
{
    // Same order of tests as in statusLine(), so that picture and text agree.
    if (isOutOfReach())
        return Badge::Offline;
    if (_statusText.isEmpty())
        return _gateway->isNearby() ? Badge::Local : Badge::Remote;
    return _statusBadge;
}

bool DomvariCarouselItemRenderer::deviceEnabled() const
{
    return _gateway->deviceEnabled() && !isOutOfReach();
}

QString DomvariCarouselItemRenderer::errorString() const
{
    return _gateway->errorString();
}

bool DomvariCarouselItemRenderer::isStatusKnown() const
{
    return _gateway->localDevice() || _gateway->gatewayStatusModel().status() != Status::Unknown;
}

void DomvariCarouselItemRenderer::checkStatus()
{
    if (const std::optional<Verdict> verdict = verdictOn(*_gateway)) {
        _statusText = verdict->text;
        _statusBadge = verdict->badge;
    }
    // It is the cloud that is being maintained, so a gateway close by still opens.
    const bool maintainedElsewhere =
        _gateway->localDevice() && _gateway->gatewayStatusModel().status() == Status::Maintenance;
    // Set before changed is emitted, because deviceEnabled() reads it back from the model.
    _gateway->setDeviceEnabled(_statusText.isEmpty() || maintainedElsewhere);
    emit changed();
    if (isStatusKnown())
        emit statusKnown();
}

} // namespace domvari
