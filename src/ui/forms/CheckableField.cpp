#include "ui/forms/CheckableField.h"

#include "common/utils/Assign.h"

namespace ui {

void CheckableField::setSelected(bool selected)
{
    common::assign(this, _selected, selected, &CheckableField::selectedChanged);
}

void CheckableField::toggle()
{
    setSelected(!_selected);
    emit change();
}

} // namespace ui
