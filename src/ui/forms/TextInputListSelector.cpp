#include "ui/forms/TextInputListSelector.h"

#include "common/utils/Assign.h"

namespace ui {

TextInputListSelector::TextInputListSelector(TextInputList *field, const QString &title)
    : PickerView(field, title), _choices(field->dataProvider()),
      _selectedIndex(static_cast<int>(_choices.arrayCollection().indexOf(field->value())))
{ }

void TextInputListSelector::selectNextStartingWith(const QString &typed)
{
    const QStringList rows = labels();
    const int count = static_cast<int>(rows.size());
    for (int step = 1; step <= count && !typed.isEmpty(); ++step) {
        const int row = (_selectedIndex + step) % count;
        if (rows[row].startsWith(typed, Qt::CaseInsensitive)) {
            common::assign(this, _selectedIndex, row, &TextInputListSelector::selectedIndexChanged);
            return;
        }
    }
}

} // namespace ui
