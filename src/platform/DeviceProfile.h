// The device that the platform layer reports: the desktop itself, or a phone or tablet that it stands in for.
#pragma once

#include <QSize>
#include <QString>

namespace platform {

struct DeviceProfile
{
    const char *name;
    /// The platform code and its version, such as "AND 13".
    const char *platformVersion;
    /// The version of the operating system; null on the desktop, where the system itself tells.
    const char *systemVersion;
    /// What Android gives as its short version; 0 on the other systems.
    int apiLevel;
    QSize screenPixels;
    double dotsPerInch;
    /// The window that shows this screen upright, in the application's units.
    QSize windowSize;

    bool isDesktop() const { return systemVersion == nullptr; }

    /// The profile of the setting `device.profile`. The desktop's screen is the real one.
    static DeviceProfile current();
    static const DeviceProfile *find(const QString &name);
};

} // namespace platform
