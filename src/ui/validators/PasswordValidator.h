// Checks that a password equals its repetition. Its failures carry their message as their code.
#pragma once

#include "ui/validators/Validator.h"

#include <QPointer>

namespace ui {

class PasswordValidator : public Validator
{
public:
    using Validator::Validator;

    /// The other password field. An object without the validated property is never compared.
    void setVerify(QObject *verify) { _verify = verify; }
    void setVerifyError(const QString &message) { _verifyError = message; }

protected:
    ValidationResults doValidation(const QVariant &value) const override;
    ValidationResult missingValue(const QString &requiredFieldError) const override { return {requiredFieldError, {}}; }
    QString messageOf(const ValidationResult &failure) const override { return failure.errorCode; }

private:
    QPointer<QObject> _verify;
    QString _verifyError;
};

} // namespace ui
