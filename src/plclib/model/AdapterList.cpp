/*
 * Keeps the sorted rows of the adapter list and reuses records by MAC address. Changes to the rows
 * are made on a copy and handed to assign(), which sorts it and resets the model only if the
 * result differs. New values for a listed adapter go straight into its record, which views share
 * by pointer.
 */
#include "plclib/model/AdapterList.h"

#include "plclib/Limits.h"

#include <QSet>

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

void AdapterList::merge(const QList<zHCIDevice> &devices, const std::function<void(PLCData &)> &complete)
{
    // Records are held weakly here, so entries whose record is gone must be cleared out now and
    // then.
    _inUse.removeIf([](decltype(_inUse)::iterator entry) { return entry->expired(); });
    Records records = _records;
    QSet<const PLCData *> listed;
    for (const PLCDataPtr &record : std::as_const(records))
        listed.insert(record.get());

    for (const zHCIDevice &device : devices) {
        const PLCDataPtr record = recordFor(device.macAddress);
        if (!listed.contains(record.get())) {
            // Not a break: a later device may already be listed and still needs its refresh. The
            // record just made for this one is released at once.
            if (records.size() >= MAX_ADAPTERS)
                continue;
            // A record that comes back after being off the list may still carry its old rates.
            record->setRates(0, 0);
            records.append(record);
            listed.insert(record.get());
        }
        record->init(device);
        complete(*record);
    }
    assign(records);
}

PLCDataPtr AdapterList::recordFor(const QString &macAddress)
{
    // An unknown address and an expired record both give null here, and the insertion below covers
    // both. A new record has no address until init() sets it.
    PLCDataPtr record = _inUse.value(macAddress).lock();
    if (!record) {
        record = PLCData::create();
        _inUse.insert(macAddress, record);
    }
    return record;
}

void AdapterList::setDataRates(const QList<zHCIDataRate> &dataRates)
{
    QHash<QString, zHCIDataRate> byAddress;
    for (const zHCIDataRate &rate : dataRates)
        byAddress.insert(rate.macAddress, rate);
    for (const PLCDataPtr &record : std::as_const(_records)) {
        const zHCIDataRate rate = byAddress.value(record->macAddress());
        record->setRates(rate.txRate, rate.rxRate);
    }
    // An empty list has no first or last row to report.
    if (!isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1));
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
    // The old rows now sit in the local variable, so they outlive the reset, and the raw pointers
    // that data() gave to views stay valid until it is over.
    _records.swap(records);
    endResetModel();
}

void AdapterList::removeIf(const Predicate &matches)
{
    Records kept = _records;
    kept.removeIf([&](const PLCDataPtr &record) { return matches(*record); });
    assign(kept);
}

QVariant AdapterList::data(const QModelIndex &index, int role) const
{
    if (role != AdapterRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(_records[index.row()].get());
}

} // namespace plclib
