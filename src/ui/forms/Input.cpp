#include "ui/forms/Input.h"

#include <QMetaProperty>

namespace ui {

Input::Input(QObject *parent) : QObject(parent) { }

std::optional<Input::Typed> Input::typed() const
{
    const QVariant current = value();
    if (!_typedOver || current == *_typedOver)
        return std::nullopt;
    return Typed{current, *_typedOver};
}

void Input::retype(const Typed &typed)
{
    // The screen has already shown something new here.
    if (_programHasSet && value() != typed.over)
        return;
    _retyping = true;
    metaObject()->userProperty().write(this, typed.value);
    _retyping = false;
    _typedOver = typed.over;
    _awaitsProgram = !_programHasSet;
    emit change();
}

void Input::forgetTyped()
{
    _typedOver.reset();
    _awaitsProgram = false;
}

void Input::userSets()
{
    if (!_typedOver)
        _typedOver = value();
}

bool Input::programSets(const QVariant &value)
{
    if (_retyping)
        return true;
    _programHasSet = true;
    // Until the program speaks, the user's value stands in for a value that it cannot know yet.
    if (std::exchange(_awaitsProgram, false) && value == _typedOver)
        return false;
    _typedOver.reset();
    return true;
}

QVariant Input::value() const
{
    return metaObject()->userProperty().read(this);
}

} // namespace ui
