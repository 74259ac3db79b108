// Hands a web address to the user's browser, and tells when no browser could be started.
#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QUrl>

namespace platform {

/// The platform knows no texts: what a failure means to the user is said above it, by whoever hears failed().
class SystemBrowser : public QObject, public Singleton<SystemBrowser>
{
    Q_OBJECT

public:
    /// Refuses everything but http and https, since addresses come from devices and the cloud. False when it refuses
    /// the address or no browser could be started at once; a browser that fails to start later sends failed().
    static bool open(const QUrl &url);

    /// Gives the web addresses to the system's own opener, which tells when it could start no browser. The program
    /// calls this once; a host that takes the addresses itself, as a test does, leaves it out.
    static void useSystemOpener();

    void reportFailure(const QUrl &url) { emit failed(url); }

signals:
    /// The user has seen nothing happen.
    void failed(const QUrl &url);

private:
    friend Singleton;
    SystemBrowser() = default;
};

} // namespace platform
