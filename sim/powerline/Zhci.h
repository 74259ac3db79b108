// The keys that a simulated adapter offers over zHCI, and what reading and writing them does.
#pragma once

#include "sim/powerline/Powerline.h"

#include <QJsonValue>

namespace sim {

/// Both operations give nothing for a key or value that the firmware does not know.
class Zhci
{
public:
    /// To every adapter, it is itself the local one.
    Zhci(Adapter &local, Powerline &network) : _local(local), _network(network) { }

    std::optional<QJsonValue> read(const QString &target, const QString &key) const;
    /// Whether the change was applied.
    std::optional<bool> write(const QString &target, const QString &key, const QString &value) const;

private:
    struct DeviceKey
    {
        /// Null when the network has no such adapter on that side.
        Adapter *adapter;
        QString path;
    };

    std::optional<DeviceKey> parse(const QString &key) const;
    std::optional<bool> command(Adapter &adapter, const QString &path, const QString &value) const;

    Adapter &_local;
    Powerline &_network;
};

} // namespace sim
