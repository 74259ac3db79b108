/*
 * Gives a test its own D-Bus session bus by starting a daemon and pointing the environment at it,
 * and starts the helper program beside the test. Processes inherit the bus address when they
 * start, so the bus must exist before a peer that is to use it.
 */
#include "support/Desktop.h"

#include "support/Fixture.h"

#include <QCoreApplication>

namespace test {
namespace {

constexpr auto BUS_VARIABLE = "DBUS_SESSION_BUS_ADDRESS";

constexpr auto BUS_CONFIGURATION = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

} // namespace

SessionBus::SessionBus(const QDir &home) : _oldAddress(qgetenv(BUS_VARIABLE))
{
    const QString configuration = home.filePath("bus.conf");
    writeFile(configuration, QString(BUS_CONFIGURATION).arg(home.path()).toUtf8());
    _daemon.emplace("dbus-daemon", QStringList{"--nofork", "--print-address", "--config-file=" + configuration});
    // The configuration names just a directory, so the full address is known only from what the
    // daemon prints.
    _address = _daemon->nextLine();
    qputenv(BUS_VARIABLE, _address.toUtf8());
}

SessionBus::~SessionBus()
{
    qputenv(BUS_VARIABLE, _oldAddress);
}

Peer::Peer(const QStringList &arguments)
    : Process(QCoreApplication::applicationDirPath() + "/test_peer", QStringList{"--network.interface=lo"} + arguments)
{ }

} // namespace test
