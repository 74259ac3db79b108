#include "ui/validators/PasswordValidator.h"

namespace ui {

ValidationResults PasswordValidator::doValidation(const QVariant &value) const
{
    const QVariant repeated = _verify ? _verify->property(propertyName()) : QVariant();
    if (repeated.isValid() && repeated.toString() != value.toString())
        return {{_verifyError, {}}};
    return {};
}

} // namespace ui
