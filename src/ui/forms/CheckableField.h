// The base of the fields that are on or off.
#pragma once

#include "ui/forms/FormField.h"

namespace ui {

class CheckableField : public ui::FormField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged USER true)

public:
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// For the layout: the user flipped the field.
    Q_INVOKABLE void toggle();

signals:
    void selectedChanged();

protected:
    using FormField::FormField;

private:
    bool _selected = false;
};

} // namespace ui
