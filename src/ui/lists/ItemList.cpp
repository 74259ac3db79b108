/*
 * Keeps a list of QObject pointers as a model and turns each new list into the removals,
 * insertions and moves that lead to it. Every change of rows is bracketed by Qt's begin and end
 * calls, so views stay in step.
 */
#include "ui/lists/ItemList.h"

#include <algorithm>

namespace ui {

void ItemList::setItems(const QObjectList &items)
{
    // Backwards, so that a removal does not shift rows still to be checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!items.contains(_items[row]))
            remove(row);
    }
    for (int row = 0; row < items.size(); ++row) {
        // Rows before `row` already match, so the search starts there. From A, B, C to C, A, B,
        // the first step finds C at 2 and moves it to 0; the rest then fits.
        const auto present = static_cast<int>(_items.indexOf(items[row], row));
        if (present < 0) {
            // New records that follow each other come as one insertion, which a view follows once rather than for
            // each of them.
            int end = row + 1;
            while (end < items.size() && !_items.contains(items[end]))
                ++end;
            insert(row, items.sliced(row, end - row));
            row = end - 1;
        } else if (present != row) {
            beginMoveRows({}, present, present, {}, row);
            _items.move(present, row);
            endMoveRows();
        }
    }
    // Duplicates leave a surplus: going from A, A to A, the first loop removes neither.
    while (_items.size() > items.size())
        remove(rowCount() - 1);
}

int ItemList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_items.size());
}

QVariant ItemList::data(const QModelIndex &index, int role) const
{
    return index.isValid() && role == Qt::UserRole ? QVariant::fromValue(_items.value(index.row())) : QVariant();
}

QHash<int, QByteArray> ItemList::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

void ItemList::insert(int row, const QObjectList &items)
{
    // The connection outlasts a removal; being unique, it is not doubled when the record returns.
    for (QObject *item : items)
        connect(item, &QObject::destroyed, this, &ItemList::forget, Qt::UniqueConnection);
    beginInsertRows({}, row, row + static_cast<int>(items.size()) - 1);
    _items.insert(row, items.size(), nullptr);
    std::ranges::copy(items, _items.begin() + row);
    endInsertRows();
}

void ItemList::remove(int row)
{
    beginRemoveRows({}, row, row);
    _items.removeAt(row);
    endRemoveRows();
}

void ItemList::forget(QObject *item)
{
    while (_items.contains(item))
        remove(static_cast<int>(_items.indexOf(item)));
}

} // namespace ui
