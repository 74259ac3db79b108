// A service of the desktop that a test plays itself.
#pragma once

#include "support/Desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace test {

class BusService : public QDBusVirtualObject
{
public:
    /// Gives the arguments of the reply.
    using Handler = std::function<QVariantList(const QDBusMessage &)>;

    BusService(const SessionBus &bus, const QString &name, const QString &path, Handler handler)
        : connection(QDBusConnection::connectToBus(bus.address(), name)), _handler(std::move(handler))
    {
        connection.registerVirtualObject(path, this);
        connection.registerService(name);
    }

    ~BusService() override { QDBusConnection::disconnectFromBus(connection.name()); }

    QDBusConnection connection;

private:
    QString introspect(const QString &) const override { return {}; }

    // Called on the bus's thread.
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &) override
    {
        return QMetaObject::invokeMethod(this, [this, call] { connection.send(call.createReply(_handler(call))); });
    }

    Handler _handler;
};

} // namespace test
