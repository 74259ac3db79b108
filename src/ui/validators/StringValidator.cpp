/*
 * Reports at most one failure, too long or too short, with the message stored beside that limit.
 */
#include "ui/validators/StringValidator.h"

using namespace Qt::StringLiterals;

namespace ui {

void StringValidator::setMinLength(int length, const QString &tooShortError)
{
    _minLength = length;
    _tooShortError = tooShortError;
}

void StringValidator::setMaxLength(int length, const QString &tooLongError)
{
    _maxLength = length;
    _tooLongError = tooLongError;
}

ValidationResults StringValidator::doValidation(const QVariant &value) const
{
    const qsizetype length = value.toString().size();
    if (length > _maxLength)
        return {{u"tooLong"_s, _tooLongError}};
    // With a minimum of 8, a text of 7 fails, while 8 and 0 pass.
    if (length > 0 && length < _minLength)
        return {{u"tooShort"_s, _tooShortError}};
    return {};
}

} // namespace ui
