// The IPv4 block of the gateway settings: the DHCP switch and the four addresses.
#pragma once

#include "domvari/validators/ValidatorGroup.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/ToggleSwitchWithLabel.h"

#include <QPointer>

namespace domvari {

class DHCPModel;

class DHCPSettingsView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen makes its block")
    Q_PROPERTY(ui::ToggleSwitchWithLabel *dhcp MEMBER dhcp CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_ip MEMBER tin_ip CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_networkmask MEMBER tin_networkmask CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_default_gateway MEMBER tin_default_gateway CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_nameServer MEMBER tin_nameServer CONSTANT)
    Q_PROPERTY(bool enableInput READ enableInput NOTIFY enableInputChanged)

public:
    explicit DHCPSettingsView(QObject *parent = nullptr);

    /// Shows the model, which may be null, and writes the user's changes into it.
    void setDhcpModel(DHCPModel *model);
    DHCPModel *dhcpModel() const { return _model; }
    bool enableInput() const { return _enableInput; }
    void setEnableInput(bool enable);

    /// With DHCP on there is nothing to check. Otherwise each field shows its first failure.
    ui::ValidationResults validate();

    ui::ToggleSwitchWithLabel *dhcp = new ui::ToggleSwitchWithLabel(this);
    ui::TextInput *tin_ip = new ui::TextInput(this);
    ui::TextInput *tin_networkmask = new ui::TextInput(this);
    ui::TextInput *tin_default_gateway = new ui::TextInput(this);
    ui::TextInput *tin_nameServer = new ui::TextInput(this);

signals:
    void enableInputChanged();

private:
    QList<ui::TextInput *> addressFields() const;
    void writeModel();
    void updateFields();

    QPointer<DHCPModel> _model;
    ValidatorGroup _validatorGroup;
    bool _enableInput = true;
};

} // namespace domvari
