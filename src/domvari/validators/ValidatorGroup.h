// Validates several fields in one call.
#pragma once

#include "ui/validators/Validator.h"

namespace domvari {

class ValidatorGroup : public ui::Validator
{
public:
    void setValidators(const QList<ui::Validator *> &validators) { _validators = validators; }

    /// Each enabled member validates its own field, also while the group is disabled. The value is not used.
    ui::ValidationResults validate(const std::optional<QVariant> & = {}, bool suppressEvents = false) override
    {
        return validateAll(_validators, suppressEvents);
    }

private:
    QList<ui::Validator *> _validators;
};

} // namespace domvari
