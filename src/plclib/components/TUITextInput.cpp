/*
 * Turns the form field's valid and invalid signals into one flag, and reruns the validator on
 * every change of the text.
 */
#include "plclib/components/TUITextInput.h"

#include "common/utils/Assign.h"

namespace plclib {

TUITextInput::TUITextInput(QObject *parent) : TextInput(parent)
{
    connect(this, &FormField::valid, this,
            [this] { common::assign(this, _valid, true, &TUITextInput::isValidChanged); });
    connect(this, &FormField::invalid, this,
            [this] { common::assign(this, _valid, false, &TUITextInput::isValidChanged); });
    connect(this, &TextInput::textChanged, this, &TUITextInput::validate);
    connect(this, &FormField::enabledChanged, this, [this] {
        if (_validator)
            _validator->setEnabled(isEnabled());
    });
}

void TUITextInput::setValidator(ui::Validator *validator)
{
    Q_ASSERT(!validator || validator->source() == this);
    // Nothing is validated here; until a first result arrives, isValid() stays false.
    _validator = validator;
}

bool TUITextInput::mayLoseFocus()
{
    validate();
    // Without a validator, or with a disabled one, an old invalid result must not hold the focus.
    return !_validator || !_validator->isEnabled() || _valid;
}

void TUITextInput::validate()
{
    if (_validator)
        _validator->validate();
}

} // namespace plclib
