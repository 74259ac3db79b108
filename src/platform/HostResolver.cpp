#include "platform/HostResolver.h"

#include <QHostInfo>
#include <QPointer>

namespace platform {
namespace {

/// Servers move seldom, and a look-up for each datagram would delay them all.
constexpr std::chrono::minutes MEMORY{5};
/// A name server that does not answer must not let datagrams pile up.
constexpr qsizetype MAX_WAITING = 64;
/// Names can come from peers, which must not be able to fill the memory with them.
constexpr qsizetype MAX_HOSTS = 64;

QHostAddress firstIPv4(const QList<QHostAddress> &addresses)
{
    const auto found = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
    return found == addresses.end() ? QHostAddress() : *found;
}

} // namespace

void HostResolver::resolve(const QString &host, Handler handler)
{
    // A copy each time: a handler may resolve another address.
    if (!host.isEmpty() && host == _lastNumeric.first)
        return handler(QHostAddress(_lastNumeric.second));
    if (const QHostAddress numeric(host); !numeric.isNull()) {
        _lastNumeric = {host, firstIPv4({numeric})};
        return handler(QHostAddress(_lastNumeric.second));
    }
    if (const auto known = _known.constFind(host); known != _known.cend() && Clock::current().elapsed() < known->until)
        return handler(known->address);
    if (_waiting.size() >= MAX_HOSTS && !_waiting.contains(host))
        return handler({});

    QList<Handler> &waiting = _waiting[host];
    if (waiting.size() < MAX_WAITING)
        waiting.append(std::move(handler));
    if (waiting.size() > 1)
        return;
    // Not tied to this object by Qt, which leaks the function when its receiver ends during the look-up.
    QHostInfo::lookupHost(host, [this, alive = QPointer(this), host](const QHostInfo &info) {
        if (!alive)
            return;
        const QHostAddress address = firstIPv4(info.addresses());
        if (_known.size() >= MAX_HOSTS)
            _known.clear();
        if (!address.isNull())
            _known.insert(host, {address, Clock::current().elapsed() + MEMORY});
        for (const Handler &waiter : _waiting.take(host))
            waiter(address);
    });
}

} // namespace platform
