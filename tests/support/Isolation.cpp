#include "support/Isolation.h"

#include <QDir>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

namespace test {
namespace {

/// Set for the processes that a test starts, which must stay on their parent's network.
constexpr auto ALREADY_ISOLATED = "TAMBERU_TEST_ISOLATED";

bool hasOwnNetwork = false;

bool enterNamespace()
{
    if (unshare(CLONE_NEWNET) == 0)
        return true;
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
    std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    return true;
}

void setLoopbackUp(bool up)
{
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    qstrcpy(request.ifr_name, "lo");
    // Without its address there is no route either. Loopback gets the address back by itself when it comes up.
    request.ifr_addr.sa_family = AF_INET;
    if (!up)
        ioctl(control, SIOCSIFADDR, &request);
    request.ifr_flags = up ? IFF_UP | IFF_LOOPBACK | IFF_RUNNING : IFF_LOOPBACK;
    if (ioctl(control, SIOCSIFFLAGS, &request) != 0)
        qFatal("cannot switch loopback in the test's network namespace");
    close(control);
}

// The lock is held until the process ends.
void waitForTurn()
{
    const QString path = QDir::temp().filePath(QString("tamberu-tests-%1.lock").arg(geteuid()));
    flock(open(qPrintable(path), O_CREAT | O_RDWR | O_CLOEXEC, 0600), LOCK_EX);
}

} // namespace

void isolateNetwork()
{
    if (qEnvironmentVariableIsSet(ALREADY_ISOLATED))
        return;
    qputenv(ALREADY_ISOLATED, "1");
    hasOwnNetwork = enterNamespace();
    if (!setNetworkUp(true))
        waitForTurn();
}

bool setNetworkUp(bool up)
{
    if (hasOwnNetwork)
        setLoopbackUp(up);
    return hasOwnNetwork;
}

void isolateDesktop()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Chromium's sandbox refuses to start as root, which a test is in its namespace.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP",
          "DESKTOP_SESSION", "LANGUAGE", "http_proxy", "https_proxy", "all_proxy"})
        qunsetenv(name);
}

} // namespace test
