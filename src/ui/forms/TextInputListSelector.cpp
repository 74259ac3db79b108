/*
 * Moves a selected row through its own copy of the field's choices, by steps or by typed letters;
 * the row becomes a value only when Apply asks for it.
 */
#include "ui/forms/TextInputListSelector.h"

#include "common/utils/Assign.h"

namespace ui {

TextInputListSelector::TextInputListSelector(TextInputList *field, const QString &title)
    : PickerView(field, title), _choices(field->dataProvider()),
      _selectedIndex(static_cast<int>(_choices.arrayCollection().indexOf(field->value())))
{ }

void TextInputListSelector::moveSelection(int direction)
{
    // With no row selected, -1, either direction starts at row 0. Passing separators may run off
    // an end, and the selection then stays.
    int row = std::max(0, _selectedIndex + direction);
    while (isSeparator(row))
        row += direction;
    if (row >= 0 && row < _choices.arrayCollection().size())
        common::assign(this, _selectedIndex, row, &TextInputListSelector::selectedIndexChanged);
}

void TextInputListSelector::selectNextStartingWith(const QString &typed)
{
    const QStringList rows = labels();
    const int count = static_cast<int>(rows.size());
    for (int step = 1; step <= count && !typed.isEmpty(); ++step) {
        // Wraps around and tries the current row last: from row 2 of 3 the order is 0, 1, 2.
        const int row = (_selectedIndex + step) % count;
        if (!isSeparator(row) && rows[row].startsWith(typed, Qt::CaseInsensitive)) {
            common::assign(this, _selectedIndex, row, &TextInputListSelector::selectedIndexChanged);
            return;
        }
    }
}

} // namespace ui
