/*
 * Ties four address fields and the DHCP switch to a model. Each change of a field or the switch
 * writes all five values to the model, valid or not, so validate has to be called before the
 * settings are used. The switch also decides whether the address fields can be edited and whether
 * they are checked at all.
 */
#include "domvari/views/DHCPSettingsView.h"

#include "common/utils/Assign.h"
#include "domvari/model/DHCPModel.h"
#include "domvari/validators/NetMaskValidator.h"

namespace domvari {

DHCPSettingsView::DHCPSettingsView(QObject *parent) : QObject(parent)
{
    QList<ui::Validator *> validators;
    for (ui::TextInput *field : addressFields()) {
        ui::Validator *validator = field == tin_networkmask ? new NetMaskValidator(field) : new NetIPValidator(field);
        validators.append(validator);
        field->setRestrict("0-9.");
        field->setMaxChars(int(qstrlen("255.255.255.255")));
        field->setSoftKeyboardType(ui::TextInput::SoftKeyboardType::Punctuation);
        connect(field, &ui::FormField::change, this, [this, field, validator] {
            writeModel();
            // Half an address is no mistake yet, but a message should go as soon as it is untrue.
            if (field->hasError())
                validator->validate();
        });
    }
    _validatorGroup.setValidators(validators);
    connect(dhcp, &ui::FormField::change, this, &DHCPSettingsView::writeModel);
    connect(dhcp, &ui::CheckableField::selectedChanged, this, &DHCPSettingsView::updateFields);
}

void DHCPSettingsView::setDhcpModel(DHCPModel *model)
{
    _model = model;
    // A copy, so that a write to the model while the fields are being filled cannot alter the
    // values still to be shown. Without a model the fields get the default settings.
    const DHCPModel::Settings settings = model ? model->settings() : DHCPModel::Settings();
    dhcp->setSelected(settings.dhcp);
    tin_ip->setText(settings.ipAddress);
    tin_networkmask->setText(settings.networkMask);
    tin_default_gateway->setText(settings.defaultGateway);
    tin_nameServer->setText(settings.nameServer);
}

void DHCPSettingsView::setEnableInput(bool enable)
{
    if (common::assign(this, _enableInput, enable, &DHCPSettingsView::enableInputChanged))
        updateFields();
}

ui::ValidationResults DHCPSettingsView::validate()
{
    if (dhcp->isSelected())
        return {};
    const ui::ValidationResults results = _validatorGroup.validate();
    const QList<ui::TextInput *> fields = addressFields();
    // The group has checked every field by now, so all messages show; the focus goes to the first
    // failed field in the order of addressFields.
    if (const auto failed = std::ranges::find_if(fields, &ui::FormField::hasError); failed != fields.end())
        (*failed)->setFocus();
    return results;
}

QList<ui::TextInput *> DHCPSettingsView::addressFields() const
{
    return {tin_ip, tin_networkmask, tin_default_gateway, tin_nameServer};
}

void DHCPSettingsView::writeModel()
{
    // The pointer turns null when the model is destroyed, and changes then go nowhere.
    if (_model) {
        _model->setSettings({dhcp->isSelected(), tin_ip->text(), tin_networkmask->text(), tin_default_gateway->text(),
                             tin_nameServer->text()});
    }
}

void DHCPSettingsView::updateFields()
{
    dhcp->setEnabled(_enableInput);
    for (ui::TextInput *field : addressFields()) {
        // The switch needs only _enableInput, but an address also needs DHCP to be off.
        field->setEnabled(_enableInput && !dhcp->isSelected());
        // validate skips the fields while DHCP is on, so an old message would otherwise stay.
        if (dhcp->isSelected())
            field->setErrorString({});
    }
}

} // namespace domvari
