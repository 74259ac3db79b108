/*
 * Holds a device's faults and rolls the seeded dice that decide when they strike and how bytes are
 * garbled.
 */
#include "sim/frame/Device.h"

#include <QLoggingCategory>

namespace sim {
namespace {
Q_LOGGING_CATEGORY(lc, "sim")
}

QStringList faultNames()
{
    // In the order of the enum, since faultNamed() computes the value from the position: "silent"
    // is at 0 and becomes 1, Fault::Silent. "none" is not found.
    return {"silent", "slow", "refusing", "garbled", "lossy", "duplicating", "reordering"};
}

std::optional<Fault> faultNamed(const QString &name)
{
    const qsizetype index = faultNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<Fault>(index + 1));
}

Device::Device(const QString &name, const QHostAddress &address, QObject *parent) : QObject(parent), _address(address)
{
    setObjectName(name);
}

void Device::setFaults(const QList<Fault> &faults, double rate)
{
    _faults = faults;
    _rate = rate;
}

bool Device::strikes(Fault fault)
{
    // The dice are rolled only for a fault that is set, so asking about others does not shift the
    // sequence. The roll is below 1, so a rate of 1 strikes every time.
    return has(fault) && _dice.generateDouble() < _rate;
}

QByteArray Device::garbled(QByteArray bytes)
{
    // 300 bytes become 200, and then the first byte and one every 1 to 8 bytes after it are
    // overwritten.
    bytes.truncate(bytes.size() * 2 / 3);
    for (qsizetype i = 0; i < bytes.size(); i += 1 + _dice.bounded(8))
        bytes[i] = char(_dice.bounded(256));
    return bytes;
}

void Device::unexpected(const QString &what) const
{
    qCWarning(lc).noquote() << name() << "did not expect" << what;
}

} // namespace sim
