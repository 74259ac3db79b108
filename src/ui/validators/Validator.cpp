/*
 * Reads a field's value, tests it and hands the outcome to the field. validate() picks the value
 * and tries the required test before doValidation(); deliver() then puts the message on the field
 * that fieldShowing() names and sends the signals. validateAll() runs several validators in list
 * order.
 */
#include "ui/validators/Validator.h"

#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

bool isMissing(const QVariant &value)
{
    // The number 0 has the text "0" and so is not missing.
    return value.typeId() == QMetaType::Bool ? !value.toBool() : value.toString().isEmpty();
}

} // namespace

Validator::Validator(FormField *source) : QObject(source), _source(source) { }

ValidationResults Validator::validateAll(const QList<Validator *> &validators, bool suppressEvents)
{
    ValidationResults failures;
    QList<FormField *> failedFields;
    for (Validator *validator : validators) {
        // A field keeps the message of its first failure, whatever its other validators find.
        const bool alreadyFailed = validator->source() && failedFields.contains(validator->source());
        // The later validator still adds its failures to the list, but it is silent: even its
        // success would clear the message already shown.
        const ValidationResults results = validator->validate({}, suppressEvents || alreadyFailed);
        if (!results.isEmpty())
            failedFields.append(validator->source());
        failures.append(results);
    }
    return failures;
}

ValidationResults Validator::validate(const std::optional<QVariant> &value, bool suppressEvents)
{
    if (!_enabled)
        return {};
    // Without a value and a source, an invalid QVariant is tested. Its text is empty, so it counts
    // as missing.
    const QVariant tested = value.value_or(_source ? _source->property(propertyName()) : QVariant());
    ValidationResults results = _requiredFieldError && isMissing(tested)
                                    ? ValidationResults{{u"requiredField"_s, *_requiredFieldError}}
                                    : doValidation(tested);
    if (!suppressEvents)
        deliver(results);
    return results;
}

ValidationResults Validator::doValidation(const QVariant &) const
{
    return {};
}

const char *Validator::propertyName() const
{
    // Takes the property that the field's class marks as USER.
    return _source ? _source->metaObject()->userProperty().name() : "text";
}

void Validator::deliver(const ValidationResults &results)
{
    const bool passed = results.isEmpty();
    FormField *shownOn = passed ? _source : fieldShowing(results.first());
    const QString message = passed ? QString() : results.first().errorMessage;
    // Clears the message that the last run left on another field, unless this run shows its own
    // there.
    if (_shownElsewhere && _shownElsewhere != shownOn)
        _shownElsewhere->setErrorString({});
    _shownElsewhere = shownOn != _source ? shownOn : nullptr;
    if (_source)
        _source->setErrorString(shownOn == _source ? message : QString());
    if (_shownElsewhere)
        _shownElsewhere->setErrorString(message);
    if (_source)
        emit passed ? _source->valid() : _source->invalid();
    emit passed ? valid() : invalid();
}

} // namespace ui
