// Checks the length of a text. The empty text passes unless a value is required.
#pragma once

#include "ui/validators/Validator.h"

#include <limits>

namespace ui {

class StringValidator : public Validator
{
public:
    using Validator::Validator;

    void setMinLength(int length, const QString &tooShortError);
    void setMaxLength(int length, const QString &tooLongError);

protected:
    ValidationResults doValidation(const QVariant &value) const override;

private:
    int _minLength = 0;
    int _maxLength = std::numeric_limits<int>::max();
    QString _tooShortError;
    QString _tooLongError;
};

} // namespace ui
