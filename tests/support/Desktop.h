// A session bus of the test's own, and the helper program that runs the application's services against it.
#pragma once

#include "support/Programs.h"

namespace test {

/// Processes that start while it lives use it. Nothing on it starts by itself.
class SessionBus
{
public:
    explicit SessionBus(const QDir &home);
    ~SessionBus();
    Q_DISABLE_COPY_MOVE(SessionBus)

    QString address() const { return _address; }

private:
    std::optional<Process> _daemon;
    QString _address;
    QByteArray _oldAddress;
};

/// A second process with the application's services; see tests/support/peer.cpp for its tasks. A process has one
/// session bus for life, so whatever needs a bus is tried there.
class Peer : public Process
{
public:
    /// The task and its arguments, with any settings among them.
    explicit Peer(const QStringList &arguments);
};

} // namespace test
