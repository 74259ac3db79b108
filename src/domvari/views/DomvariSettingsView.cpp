#include "domvari/views/DomvariSettingsView.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "common/dao/command/Sequence.h"
#include "common/utils/LocalizationUtils.h"
#include "domvari/model/DomvariModel.h"
#include "platform/SystemBrowser.h"
#include "tile/views/ErrorMessageView.h"
#include "zcloud/FaultStringMapper.h"

using namespace common;
using LocalizationUtils::getString;

namespace domvari {
namespace {

/// A gateway may refuse a write with a whole page; its beginning says enough.
constexpr qsizetype MAX_REASON_LENGTH = 300;

QString describe(const Fault &fault)
{
    QStringList lines{fault.message.left(MAX_REASON_LENGTH), fault.detail.left(MAX_REASON_LENGTH)};
    lines.removeAll(QString());
    lines.removeDuplicates();
    const QString reason = lines.isEmpty() ? zcloud::FaultStringMapper::errorString(fault) : lines.join(u'\n');
    return (getString("views.DomvariSettings.saveFailed") + u'\n' + reason).trimmed();
}

/// Saves a part of the copy and, only when that has succeeded, shows it on the gateway's record in the list.
Step saveStep(DomvariModel &model, DomvariGatewayModel &copy, Token (DomvariGatewayModel::*save)(),
              void (*adopt)(DomvariGatewayModel &live, const DomvariGatewayModel &saved))
{
    return [&model, &copy, save, adopt] {
        Token token = (copy.*save)();
        token->addResponder(&copy, [&model, &copy, adopt](const ResultEvent &) {
            if (const GatewayPtr live = model.gateways().getGateway(copy.gatewayId())) {
                adopt(*live, copy);
                model.store();
            }
        });
        return token;
    };
}

/// What only the gateway itself is told goes to the address of the copy, which was the gateway's when the form was
/// filled. By the time that the step starts, the gateway may answer elsewhere, or another host may claim it too.
Step atTheGateway(const DomvariModel &model, const DomvariGatewayModel &copy, const QString &address, Step write)
{
    return [&model, &copy, address, write = std::move(write)] {
        if (!address.isEmpty() && address == model.localAddressOf(copy.gatewayId()))
            return write();
        const char *reason = model.isContested(copy.gatewayId()) ? "views.DomvariSettings.notSent.contested"
                                                                 : "views.DomvariSettings.notSent.elsewhere";
        return AsyncTokenCacheResponse::failed({Fault::SECURITY_ERROR, getString(reason)});
    };
}

/// Why the gateway's IPv4 settings cannot be changed yet, or here.
const char *ipv4Note(const QString &address, bool contested, const DHCPModel *read)
{
    if (address.isEmpty())
        return contested ? "views.DomvariSettings.contested.short" : "views.DomvariSettings.localOnly";
    return read && read->hasLoadFailed() ? "views.DomvariSettings.unread" : "views.DomvariSettings.reading";
}

void adoptAccess(DomvariGatewayModel &live, const DomvariGatewayModel &saved)
{
    live.setExternalAccess(saved.externalAccess());
}

void adoptLEDs(DomvariGatewayModel &live, const DomvariGatewayModel &saved)
{
    live.setStatusLEDsOff(saved.statusLEDsOff());
    live.clearOtherChanged();
}

void adoptAddresses(DomvariGatewayModel &live, const DomvariGatewayModel &saved)
{
    if (live.dhcpModel())
        live.dhcpModel()->setSavedSettings(saved.dhcpModel()->settings());
}

} // namespace

DomvariSettingsView::DomvariSettingsView(DomvariModel *model) : _model(*model)
{
    connect(this, &View::cancelClicked, this, &View::pop);
    const GatewayPtr selected = model->selectedItem();
    if (!selected)
        return;

    _editItem = new DomvariGatewayModel(model->daos(), this);
    _editItem->init(selected->toJson());
    _editItem->clearOtherChanged();
    _externalAccessFlag.setSelected(_editItem->externalAccess());
    _statusLEDsOn.setSelected(_editItem->statusLEDsOn());
    _ledsOffTold = _editItem->statusLEDsOff();
    attach();

    connect(&model->gateways(), &DomvariGatewaysModel::itemsChanged, this, &DomvariSettingsView::attach);
    connect(this, &View::applyClicked, this, &DomvariSettingsView::apply);
    connect(&_externalAccessFlag, &ui::FormField::change, _editItem, [this] {
        _accessChanged = true;
        _editItem->setExternalAccess(_externalAccessFlag.isSelected());
    });
    connect(&_statusLEDsOn, &ui::FormField::change, _editItem,
            [this] { _editItem->setStatusLEDsOn(_statusLEDsOn.isSelected()); });
}

void DomvariSettingsView::attach()
{
    if (!_editItem)
        return;
    DomvariGatewayModel *live = _model.gateways().getGateway(_editItem->gatewayId()).get();
    if (live != _live) {
        if (_live)
            disconnect(_live, nullptr, this, nullptr);
        _live = live;
        // Tied to the screen, not to the copy: once applied, the copy is the model's and may outlive the screen, or
        // end before it.
        if (live) {
            connect(live, &DomvariGatewayModel::localAddressChanged, this, &DomvariSettingsView::followTheGateway);
            connect(live, &DomvariGatewayModel::statusLEDsOffChanged, this, &DomvariSettingsView::followTheLEDs);
        }
    }
    followTheGateway();
}

void DomvariSettingsView::followTheGateway()
{
    // While a save runs, the copy is what is being written.
    if (!_editItem || waiting())
        return;
    const DomvariGatewayModel *live = _live;
    const QString address = live ? live->localAddress() : QString();
    const bool leaves = address.isEmpty() && !_editItem->localAddress().isEmpty();
    // As a field alone: the copy asks the gateway nothing.
    if (address != _editItem->localAddress())
        _editItem->init({{"localAddress", address}});

    if (leaves)
        showTheLEDsTold();
    _statusLEDsOn.setEnabled(!address.isEmpty());

    // The IPv4 settings are offered once all of them have been read at the address where the gateway is now.
    DHCPModel *read = address.isEmpty() ? nullptr : live->dhcpModel();
    if (read != _liveIPv4) {
        disconnect(_liveIPv4Changes);
        _liveIPv4 = read;
        if (read)
            _liveIPv4Changes = connect(read, &DHCPModel::changed, this, &DomvariSettingsView::followTheGateway);
    }
    DHCPModel *own = _editItem->dhcpModel();
    if (own && own->address() != address) {
        _editItem->setDhcpModel(nullptr);
        own = nullptr;
    }
    if (!own && read && read->isLoaded()) {
        _editItem->setDhcpModel(read->clone());
        own = _editItem->dhcpModel();
    }
    if (own != _dhcpSettingsView.dhcpModel() || (!own && _dhcpSettingsView.enableInput()))
        _dhcpSettingsView.setDhcpModel(own);
    _dhcpSettingsView.setEnableInput(own != nullptr);

    const bool contested = _model.isContested(_editItem->gatewayId());
    const QString dhcpNote = own ? QString() : getString(ipv4Note(address, contested, read));
    const bool changed = contested != _isContested || dhcpNote != _dhcpNote;
    _isContested = contested;
    _dhcpNote = dhcpNote;
    if (changed)
        emit reachChanged();
}

void DomvariSettingsView::followTheLEDs()
{
    // While a save runs, the copy is what is being written.
    if (!_editItem || !_live || waiting())
        return;
    _ledsOffTold = _live->statusLEDsOff();
    if (!_editItem->otherChanged())
        showTheLEDsTold();
}

void DomvariSettingsView::showTheLEDsTold()
{
    _editItem->setStatusLEDsOff(_ledsOffTold);
    _editItem->clearOtherChanged();
    _statusLEDsOn.setSelected(_editItem->statusLEDsOn());
}

bool DomvariSettingsView::canInvite() const
{
    return !_model.hrefUserInvitation.isEmpty();
}

void DomvariSettingsView::inviteUsers() const
{
    platform::SystemBrowser::open(QUrl(_model.hrefUserInvitation));
}

void DomvariSettingsView::apply()
{
    if (waiting() || !isActive() || (_dhcpSettingsView.enableInput() && !_dhcpSettingsView.validate().isEmpty()))
        return;

    DomvariGatewayModel &copy = *_editItem;
    Steps steps;
    if (_accessChanged)
        steps.append(saveStep(_model, copy, &DomvariGatewayModel::save, adoptAccess));
    if (copy.otherChanged()) {
        steps.append(atTheGateway(_model, copy, copy.localAddress(),
                                  saveStep(_model, copy, &DomvariGatewayModel::saveOther, adoptLEDs)));
    }
    if (copy.dhcpModel() && copy.dhcpModel()->dataChanged()) {
        steps.append(atTheGateway(_model, copy, copy.dhcpModel()->address(),
                                  saveStep(_model, copy, &DomvariGatewayModel::saveDHCP, adoptAddresses)));
    }
    if (steps.isEmpty()) {
        pop();
        return;
    }

    configureMessageToDisplay(true, getString("views.DomvariSettings.saveing"), true);
    // What was applied is saved to the end, also when the user leaves the screen meanwhile.
    copy.setParent(&_model);
    const Token run = Sequence(&copy, true, steps).execute();
    const auto discard = [&copy](const auto &) { copy.deleteLater(); };
    run->addResponder(&copy, discard, discard);
    run->addResponder(
        this, [this](const ResultEvent &) { pop(); },
        [this](const FaultEvent &event) { pushView(ui::viewOf<tile::ErrorMessageView>(), describe(event.fault)); });
}

} // namespace domvari
