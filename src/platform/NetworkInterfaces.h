// The device's network interfaces, and which of them leads to the home network.
#pragma once

#include "platform/ConnectionType.h"
#include "platform/Singleton.h"

#include <QNetworkInterface>

#include <optional>

namespace platform {

struct InterfaceAddress
{
    QString address;
    QString broadcast;
    int prefixLength = -1;
    QString ipVersion = "IPV4";
};

struct NetworkInterface
{
    /// The home network's interface is called "wifi", and another way to the outside "mobile".
    QString name;
    /// What the operating system calls it.
    QString displayName;
    int mtu = -1;
    bool active = false;
    /// Null when it cannot be read.
    QString hardwareAddress = "";
    QList<InterfaceAddress> addresses;
};

/// What an interface of that name leads to: Off for a name that says neither.
ConnectionType connectionTypeNamed(const QString &name);
/// What the first active interface with a name of Wi-Fi or mobile data stands for.
ConnectionType connectionTypeOf(const QList<NetworkInterface> &interfaces);

struct Lan
{
    QNetworkInterface interface;
    QHostAddress address;
    QHostAddress netmask;
    QHostAddress broadcast;
};

class NetworkInterfaces : public Singleton<NetworkInterfaces>
{
public:
    static std::unique_ptr<NetworkInterfaces> createInstance();
    virtual ~NetworkInterfaces() = default;

    /// Read anew on each call. None on a system that offers no list.
    virtual std::optional<QList<NetworkInterface>> list() const = 0;
    /// Where broadcasts and multicasts go: the interface of the setting `network.interface`, or else the likeliest.
    virtual std::optional<Lan> lan() const = 0;
};

} // namespace platform
