// Checks that a field holds a host's IPv4 address in dotted decimal.
#pragma once

#include "ui/validators/Validator.h"

namespace domvari {

class NetIPValidator : public ui::Validator
{
public:
    using Validator::Validator;

    /// Each takes the place of the localized message of its error code, unless it is empty.
    QString invalidLength;
    QString invalidEmpty;
    QString invalidZero;
    QString invalidValue;

protected:
    ui::ValidationResults doValidation(const QVariant &value) const override;

    /// The failure whose error code is the last name of the key.
    static ui::ValidationResult failure(const QString &key, const QString &ownMessage);
};

} // namespace domvari
