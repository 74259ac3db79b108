// A text field that knows whether it is valid, and with a validator of its own keeps the focus until it is.
#pragma once

#include "ui/forms/TextInput.h"
#include "ui/validators/Validator.h"

namespace plclib {

class TUITextInput : public ui::TextInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(bool focus MEMBER _focus)

public:
    explicit TUITextInput(QObject *parent = nullptr);

    ui::Validator *validator() const { return _validator; }
    /// One whose source is this field. It runs on every change, and is enabled with the field.
    void setValidator(ui::Validator *validator);

    /// The result of the last validation, whoever ran it.
    bool isValid() const { return _valid; }
    bool hasFocus() const { return _focus; }

    /// For the layout: validates, and tells whether the focus may go.
    Q_INVOKABLE bool mayLoseFocus();

signals:
    void isValidChanged();

private:
    void validate();

    ui::Validator *_validator = nullptr;
    bool _valid = false;
    bool _focus = false;
};

} // namespace plclib
