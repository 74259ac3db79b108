/*
 * Keeps a running total and a mark of where it stood at the last refresh; the rate comes from
 * their difference, the volume from the total alone.
 */
#include "ipcam/utils/DataTransferMeasure.h"

namespace ipcam {
namespace {

QString scaled(double value, std::initializer_list<const char *> units)
{
    // 1536 bytes give "1.50 kB", while exactly 1024 stay "1024.00 B". The last unit takes whatever
    // is left.
    const auto *unit = units.begin();
    for (; value > 1024 && unit + 1 != units.end(); ++unit)
        value /= 1024;
    return QString::number(value, 'f', 2) + u' ' + *unit;
}

} // namespace

DataTransferMeasure::DataTransferMeasure(std::chrono::seconds period, QObject *parent)
    : QObject(parent), _period(period), _timer(period)
{
    connect(&_timer, &platform::Timer::tick, this, &DataTransferMeasure::refresh);
}

void DataTransferMeasure::setBytes(qint64 count)
{
    _total += count;
    _timer.start();
}

void DataTransferMeasure::reset()
{
    _total = _totalAtRefresh = 0;
    _timer.stop();
    refresh();
}

QString DataTransferMeasure::bitrate() const
{
    const double bits = double(_total - _totalAtRefresh) * 8;
    return scaled(bits / double(_period.count()), {"bit/s", "kbit/s", "Mbit/s", "Gbit/s"});
}

QString DataTransferMeasure::volume() const
{
    return scaled(double(_total), {"B", "kB", "MB", "GB", "TB"});
}

void DataTransferMeasure::refresh()
{
    emit bitrateChanged();
    emit volumeChanged();
    // The mark moves after the signals, because a slot that reads bitrate() at once would
    // otherwise find no bytes.
    _totalAtRefresh = _total;
}

} // namespace ipcam
