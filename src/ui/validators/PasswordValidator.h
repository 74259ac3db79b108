// Checks that a password equals its repetition.
#pragma once

#include "ui/validators/Validator.h"

#include <QPointer>

namespace ui {

/// A mismatch is shown on the repetition, where the user mends it; the password itself then shows no message.
class PasswordValidator : public Validator
{
public:
    using Validator::Validator;

    static constexpr auto MISMATCH = "mismatch";

    /// The other password field. An object without the validated property is never compared.
    void setVerify(QObject *verify) { _verify = verify; }
    void setVerifyError(const QString &message) { _verifyError = message; }

protected:
    ValidationResults doValidation(const QVariant &value) const override;
    FormField *fieldShowing(const ValidationResult &failure) const override;

private:
    QPointer<QObject> _verify;
    QString _verifyError;
};

} // namespace ui
