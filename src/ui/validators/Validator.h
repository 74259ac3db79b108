// Checks the value of a form field and shows the outcome on it. By itself it can only require a value.
#pragma once

#include "ui/forms/FormField.h"

#include <QPointer>
#include <QVariant>

#include <optional>

namespace ui {

/// One failed test.
struct ValidationResult
{
    QString errorCode;
    QString errorMessage;

    bool operator==(const ValidationResult &) const = default;
};

/// Empty for a valid value.
using ValidationResults = QList<ValidationResult>;

class Validator : public QObject
{
    Q_OBJECT

public:
    /// The validator belongs to its source and reads the source's value: `text`, `selected` or `value`.
    explicit Validator(FormField *source = nullptr);

    /// Runs all of `validators`, so that each field shows its own message, and returns all failures.
    static ValidationResults validateAll(const QList<Validator *> &validators, bool suppressEvents = false);

    /// Tests `value`, or else the source's. Unless `suppressEvents` is set, the first failure's message is shown (see
    /// fieldShowing()) and every other message of this validator ends, and both the validator and the source send
    /// valid() or invalid().
    /// A disabled validator finds and sends nothing.
    virtual ValidationResults validate(const std::optional<QVariant> &value = {}, bool suppressEvents = false);

    FormField *source() const { return _source; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// From now on an empty text or an unticked box fails with `requiredFieldError`, and no other test runs on it.
    void setRequired(const QString &requiredFieldError) { _requiredFieldError = requiredFieldError; }

signals:
    void valid();
    void invalid();

protected:
    /// The tests of a subclass.
    virtual ValidationResults doValidation(const QVariant &value) const;
    /// The field on which `failure` is shown: the source, unless the user mends it on another field.
    virtual FormField *fieldShowing(const ValidationResult &) const { return _source; }

    /// The name of the validated property.
    const char *propertyName() const;

private:
    void deliver(const ValidationResults &results);

    FormField *_source;
    /// The other field on which the last failure was shown.
    QPointer<FormField> _shownElsewhere;
    std::optional<QString> _requiredFieldError;
    bool _enabled = true;
};

} // namespace ui
