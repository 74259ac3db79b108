/*
 * Reads the same property from both password fields and reports a single mismatch when their texts
 * differ.
 */
#include "ui/validators/PasswordValidator.h"

namespace ui {

ValidationResults PasswordValidator::doValidation(const QVariant &value) const
{
    const QVariant repeated = _verify ? _verify->property(propertyName()) : QVariant();
    if (repeated.isValid() && repeated.toString() != value.toString())
        return {{MISMATCH, _verifyError}};
    return {};
}

FormField *PasswordValidator::fieldShowing(const ValidationResult &failure) const
{
    // Without a living FormField as the repetition, the message falls back to the base class's
    // choice.
    auto *repetition = qobject_cast<FormField *>(_verify.get());
    return failure.errorCode == MISMATCH && repetition ? repetition : Validator::fieldShowing(failure);
}

} // namespace ui
