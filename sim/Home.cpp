/*
 * Gathers settings and hints from the parts of the simulated home.
 */
#include "sim/Home.h"

namespace sim {

Home::Home() = default;

QMap<QString, QString> Home::settings() const
{
    // Addresses are asked of the running services rather than fixed here. Inserting a whole map
    // replaces keys that are already there, so a later part wins over an earlier one.
    QMap<QString, QString> settings{{"network.interface", "lo"}};
    settings.insert("cloud.store", formApi.url().toString());
    settings.insert("relay.host", udpRelay.address().toString());
    settings.insert(cloud.settings());
    settings.insert("push.service", push.url().toString());
    settings.insert(cameras.settings());
    settings.insert(gateways.settings());
    return settings;
}

QStringList Home::hints() const
{
    QStringList lines;
    lines += powerline.hints();
    lines += cloud.hints();
    lines += cameras.hints();
    lines += gateways.hints();
    return lines;
}

} // namespace sim
