// Checks that a security ID is complete. Only its length is tested.
#pragma once

#include "plclib/components/TUISecuIDTextInput.h"

namespace plclib {

class TUISecuIDValidator final : public ui::Validator
{
public:
    using Validator::Validator;

    /// The message of its one error.
    QString invalidLength;

protected:
    ui::ValidationResults doValidation(const QVariant &) const override
    {
        const auto *input = qobject_cast<TUISecuIDTextInput *>(source());
        if (input && input->text().size() != TUISecuIDTextInput::SECUID_LENGTH)
            return {{"invalidLength", invalidLength}};
        return {};
    }
};

} // namespace plclib
