// The interface list and the network-information extension on Linux.

#include "platform/NetworkInfoExtension.h"
#include "platform/Settings.h"
#include "platform/linux/LanChoice.h"

#include <QFile>

namespace platform {
namespace {

bool isIPv4(const QNetworkAddressEntry &entry)
{
    return entry.ip().protocol() == QAbstractSocket::IPv4Protocol;
}

bool isRunning(const QNetworkInterface &interface)
{
    return interface.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning);
}

LanChoice choose(const QList<QNetworkInterface> &interfaces)
{
    QList<Link> links;
    for (const QNetworkInterface &interface : interfaces) {
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        links.append(Link{
            .name = interface.name(),
            .running = isRunning(interface),
            .loopback = interface.flags().testFlag(QNetworkInterface::IsLoopBack),
            .pointToPoint = interface.flags().testFlag(QNetworkInterface::IsPointToPoint),
            .hasIPv4 = std::ranges::any_of(entries, isIPv4),
            .hasRoutableAddress = std::ranges::any_of(entries, [](const auto &entry) { return entry.ip().isGlobal(); }),
        });
    }
    QFile routes("/proc/net/route");
    return chooseLan(links, defaultRoutesIn(routes.open(QIODevice::ReadOnly) ? routes.readAll() : QByteArray()),
                     Settings::getInstance()->text("network.interface"));
}

NetworkInterface describe(const QNetworkInterface &interface)
{
    NetworkInterface record{interface.name(), interface.name(), interface.maximumTransmissionUnit(),
                            isRunning(interface)};
    // A tunnel has no hardware address, which is not the same as one that cannot be read.
    if (!interface.hardwareAddress().isEmpty())
        record.hardwareAddress = interface.hardwareAddress();
    for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
        record.addresses.append(InterfaceAddress{entry.ip().toString(), entry.broadcast().toString(),
                                                 entry.prefixLength(), isIPv4(entry) ? "IPV4" : "IPV6"});
    }
    return record;
}

QList<NetworkInterface> readInterfaces()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    QList<NetworkInterface> records;
    std::ranges::transform(interfaces, std::back_inserter(records), describe);

    const LanChoice choice = choose(interfaces);
    if (const qsizetype chosen = std::max(choice.lan, choice.other); chosen >= 0) {
        records[chosen].name = choice.lan >= 0 ? "wifi" : "mobile";
        records.move(chosen, 0);
    }
    return records;
}

class LinuxNetworkInterfaces : public NetworkInterfaces
{
public:
    std::optional<QList<NetworkInterface>> list() const override { return readInterfaces(); }

    std::optional<Lan> lan() const override
    {
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        const QNetworkInterface interface = interfaces.value(choose(interfaces).lan);
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (!isIPv4(entry))
                continue;
            // Worked out, because loopback and addresses that were added by hand name no broadcast address.
            const QHostAddress broadcast(entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address());
            return Lan{interface, entry.ip(), entry.netmask(), broadcast};
        }
        return std::nullopt;
    }
};

class LinuxNetworkInfo : public NetworkInfoExtension
{
public:
    bool isSupported() const override { return true; }
    // What lies behind the router the system cannot tell, so only a machine without any network is cut off.
    bool isInternetReachable() const override { return connectionTypeOf(readInterfaces()) != ConnectionType::Off; }
    QList<NetworkInterface> getInterfaces() const override { return readInterfaces(); }
};

} // namespace

std::unique_ptr<NetworkInterfaces> NetworkInterfaces::createInstance()
{
    return std::make_unique<LinuxNetworkInterfaces>();
}

std::unique_ptr<NetworkInfoExtension> NetworkInfoExtension::createInstance()
{
    return std::make_unique<LinuxNetworkInfo>();
}

} // namespace platform
