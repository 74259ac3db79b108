/*
 * Keeps the values in order beside a hash of their label keys, so a row is found by position and a
 * label by value.
 */
#include "ui/forms/TextInputListData.h"

#include "common/utils/LocalizationUtils.h"

namespace ui {

void TextInputListData::add(const QString &labelKey, const QString &value)
{
    _labelKeys.insert(value, labelKey);
    _values.append(value);
}

void TextInputListData::addSeparator(const QString &labelKey, const QString &value)
{
    // The size before add() is the position that the separator is about to get, 0 in an empty
    // list.
    _separators.append(_values.size());
    add(labelKey, value);
}

QString TextInputListData::getValueLabel(const QString &value) const
{
    return common::LocalizationUtils::getString(_labelKeys.value(value));
}

QStringList TextInputListData::labelFields() const
{
    QStringList labels;
    labels.reserve(_values.size());
    for (const QString &value : _values)
        labels.append(getValueLabel(value));
    return labels;
}

} // namespace ui
