// The base of the fields whose value is chosen on a screen of its own, which opens above the field's screen.
#pragma once

#include "ui/forms/FormField.h"
#include "ui/navigation/ViewFactory.h"

namespace ui {

class PickerField : public ui::FormField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY fieldLabelChanged)

public:
    /// Empty while nothing is chosen.
    QString value() const { return _value; }
    void setValue(const QString &value);
    /// Shown while there is no value.
    QString prompt() const { return _prompt; }
    void setPrompt(const QString &prompt);
    /// The value as the user reads it.
    QString fieldLabel() const { return _value.isEmpty() ? QString() : labelOf(_value); }

    /// Opens the selection screen under `title`, on the navigator of the screen that owns the field.
    Q_INVOKABLE void onPushSelector(const QString &title);
    /// For the selection screen: the user applied `value`.
    void choose(const QString &value);

signals:
    void valueChanged();
    void promptChanged();
    void fieldLabelChanged();

protected:
    using FormField::FormField;

    virtual QString labelOf(const QString &value) const = 0;
    virtual ViewFactory selector(const QString &title) = 0;

private:
    void store(const QString &value);

    QString _value;
    QString _prompt;
};

} // namespace ui
