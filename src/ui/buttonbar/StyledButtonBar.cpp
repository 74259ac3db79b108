/*
 * Keeps a selected index and a selected value in step. A value from the program is stored and then
 * looked up among the items; a pick goes the other way, from index to value, and emits change().
 * Values are compared loosely, so that a number matches its text.
 */
#include "ui/buttonbar/StyledButtonBar.h"

#include "common/utils/Assign.h"

namespace ui {
namespace {

/// Devices report their parameters as text, so 90 and "90" are the same choice.
bool looselyEqual(const QVariant &left, const QVariant &right)
{
    if (left.isNull() || right.isNull())
        return left.isNull() == right.isNull();
    if (left.typeId() == right.typeId())
        return left == right;
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const bool sameNumber = left.toDouble(&leftIsNumber) == right.toDouble(&rightIsNumber);
    return sameNumber && leftIsNumber && rightIsNumber;
}

} // namespace

void StyledButtonBar::setItems(const QList<BarData *> &items)
{
    _items.setItems(items);
    // The first item is the fallback, because applySelectedValue() leaves the selection alone when
    // it finds no match.
    select(items.isEmpty() ? -1 : 0);
    applySelectedValue();
}

void StyledButtonBar::setValueField(const QByteArray &name)
{
    _valueField = name;
    applySelectedValue();
}

void StyledButtonBar::setSelectedValue(const QVariant &value)
{
    if (programSets(value))
        store(value);
}

void StyledButtonBar::store(const QVariant &value)
{
    if (value == _selectedValue)
        return;
    _selectedValue = value;
    applySelectedValue();
    // Sent last, so listeners find the value and the index already updated.
    emit selectedValueChanged();
}

void StyledButtonBar::setShowLabels(bool show)
{
    common::assign(this, _showLabels, show, &StyledButtonBar::showLabelsChanged);
}

void StyledButtonBar::pick(int index)
{
    if (index == _selectedIndex || index < 0 || index >= _items.rowCount())
        return;
    userSets();
    select(index);
    // A stored "90" is not replaced by an equal 90, as that would announce a new value where there
    // is none.
    if (const QVariant value = valueAt(index); !looselyEqual(value, _selectedValue))
        store(value);
    emit change();
}

QVariant StyledButtonBar::valueAt(int index) const
{
    return _items.items().at(index)->property(_valueField.constData());
}

void StyledButtonBar::select(int index)
{
    common::assign(this, _selectedIndex, index, &StyledButtonBar::selectedIndexChanged);
}

void StyledButtonBar::applySelectedValue()
{
    // A value that is not set must not match an item that lacks the value field.
    if (_selectedValue.isNull())
        return;
    for (int index = 0; index < _items.rowCount(); ++index) {
        if (looselyEqual(valueAt(index), _selectedValue)) {
            select(index);
            return;
        }
    }
}

} // namespace ui
