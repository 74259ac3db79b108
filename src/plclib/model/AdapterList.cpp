#include "plclib/model/AdapterList.h"

#include <algorithm>

namespace plclib {

PLCDataPtr AdapterList::find(const Predicate &matches) const
{
    const auto found = std::ranges::find_if(_records, [&](const PLCDataPtr &record) { return matches(*record); });
    return found == _records.end() ? nullptr : *found;
}

PLCDataPtr AdapterList::find(const QString &macAddress) const
{
    return find([&](const PLCData &record) { return record.macAddress() == macAddress; });
}

void AdapterList::assign(Records records)
{
    // Default names are handed out when they are first read, which should not depend on how the sorting goes.
    for (const PLCDataPtr &record : std::as_const(records))
        record->name();
    std::ranges::stable_sort(records, {}, &PLCData::name);
    if (records == _records)
        return;
    beginResetModel();
    _records.swap(records);
    endResetModel();
}

void AdapterList::removeIf(const Predicate &matches)
{
    Records kept = _records;
    kept.removeIf([&](const PLCDataPtr &record) { return matches(*record); });
    assign(kept);
}

void AdapterList::refresh()
{
    if (!isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

QVariant AdapterList::data(const QModelIndex &index, int role) const
{
    if (role != AdapterRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(_records[index.row()].get());
}

} // namespace plclib
