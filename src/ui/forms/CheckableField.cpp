/*
 * Holds an on/off state; toggle() calls userSets() before the flip, because that call records the
 * value being replaced.
 */
#include "ui/forms/CheckableField.h"

#include "common/utils/Assign.h"

namespace ui {

void CheckableField::setSelected(bool selected)
{
    if (programSets(selected))
        common::assign(this, _selected, selected, &CheckableField::selectedChanged);
}

void CheckableField::toggle()
{
    userSets();
    _selected = !_selected;
    emit selectedChanged();
    emit change();
}

} // namespace ui
