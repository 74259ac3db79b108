// Finds the IPv4 address of a host without blocking, and remembers it for a while.
#pragma once

#include "platform/Clock.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

#include <functional>

namespace platform {

class HostResolver : public QObject
{
public:
    /// Gets a null address for a host that is not known.
    using Handler = std::function<void(const QHostAddress &)>;

    /// Answers at once for a numeric address or a known name. Handlers for one name run in the order of their calls.
    void resolve(const QString &host, Handler handler);

private:
    struct Known
    {
        QHostAddress address;
        Clock::Duration until;
    };

    /// A stream goes to one address, which need not be read anew for each datagram.
    std::pair<QString, QHostAddress> _lastNumeric;
    QHash<QString, Known> _known;
    QHash<QString, QList<Handler>> _waiting;
};

} // namespace platform
