/*
 * Supplies the picker with labels and a selection screen from one list of choices.
 */
#include "ui/forms/TextInputList.h"

#include "ui/forms/TextInputListSelector.h"

namespace ui {

TextInputList::TextInputList(QObject *parent) : PickerField(parent) { }

void TextInputList::setDataProvider(const TextInputListData &choices)
{
    _dataProvider = choices;
    // The label depends on the list as well as the value, so new choices can change it.
    emit fieldLabelChanged();
}

QString TextInputList::labelOf(const QString &value) const
{
    return _dataProvider.getValueLabel(value);
}

ViewFactory TextInputList::selector(const QString &title)
{
    return viewOf<TextInputListSelector>(this, title);
}

} // namespace ui
