// Changes the selected gateway's external access, status LEDs and IPv4 settings.
#pragma once

#include "domvari/model/DomvariGatewayModel.h"
#include "domvari/views/DHCPSettingsView.h"
#include "ui/views/BaseStatesView.h"

namespace domvari {

class DomvariModel;

/// It edits a copy of the gateway and writes only what was changed.
class DomvariSettingsView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool hasGateway READ hasGateway CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString gatewayId READ gatewayId CONSTANT)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    Q_PROPERTY(bool canInvite READ canInvite CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *externalAccessFlag READ externalAccessFlag CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *statusLEDsOn READ statusLEDsOn CONSTANT)
    Q_PROPERTY(domvari::DHCPSettingsView *dhcpSettingsView READ dhcpSettingsView CONSTANT)
    /// Another host on this network claims the gateway's serial number, which is why its own settings are not offered.
    Q_PROPERTY(bool isContested READ isContested NOTIFY reachChanged)
    /// Why the IPv4 block shows no fields; empty while it does.
    Q_PROPERTY(QString dhcpNote READ dhcpNote NOTIFY reachChanged)

public:
    explicit DomvariSettingsView(DomvariModel *model);

    bool hasGateway() const { return !_editItem.isNull(); }
    QString name() const { return _editItem ? _editItem->displayName() : QString(); }
    QString gatewayId() const { return _editItem ? _editItem->gatewayId() : QString(); }
    bool isOwner() const { return _editItem && _editItem->role() == DomvariGatewayModel::ROLE_OWNER; }
    bool canInvite() const;

    ui::ToggleSwitchWithLabel *externalAccessFlag() { return &_externalAccessFlag; }
    ui::ToggleSwitchWithLabel *statusLEDsOn() { return &_statusLEDsOn; }
    DHCPSettingsView *dhcpSettingsView() { return &_dhcpSettingsView; }
    bool isContested() const { return _isContested; }
    QString dhcpNote() const { return _dhcpNote; }

    Q_INVOKABLE void inviteUsers() const;

signals:
    void reachChanged();

private:
    /// Follows the record that the list holds for the gateway, which a new list replaces.
    void attach();
    /// Offers what only the gateway itself is told of while it can be reached here: the LEDs at once, the IPv4 settings
    /// once all of them have been read there. Lets go of both when it leaves.
    void followTheGateway();
    /// Shows what the gateway tells of its LEDs, unless the user has set them for a gateway that can still be told.
    void followTheLEDs();
    void showTheLEDsTold();
    void apply();

    DomvariModel &_model;
    QPointer<DomvariGatewayModel> _editItem;
    /// The gateway's record in the list, whose reach and settings the model keeps up to date.
    QPointer<DomvariGatewayModel> _live;
    /// The IPv4 settings of that record, which it reads anew at each new address.
    QPointer<DHCPModel> _liveIPv4;
    QMetaObject::Connection _liveIPv4Changes;
    bool _accessChanged = false;
    /// What the gateway has told of its LEDs last. A record that a new list has made knows nothing of them until the
    /// gateway tells it: only its changes count.
    bool _ledsOffTold = false;
    bool _isContested = false;
    QString _dhcpNote;
    // Children, as every input of a screen is.
    ui::ToggleSwitchWithLabel _externalAccessFlag{this};
    ui::ToggleSwitchWithLabel _statusLEDsOn{this};
    DHCPSettingsView _dhcpSettingsView{this};
};

} // namespace domvari
